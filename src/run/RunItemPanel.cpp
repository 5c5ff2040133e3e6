/*
 * Fills a panel with a button for each unlocked item of its kind, and passes a click on to the run
 * controller. OnEnable throws away the old buttons and builds new ones from the profile, AddButton
 * ties an id and a name to a listener, and Pick acts on them according to `kind`. Nothing is
 * listed without a profile service.
 */
#include "run/RunItemPanel.h"

#include "localization/GameLanguage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"
#include "profile/CatalogueReading.h"
#include "profile/Func.h"
#include "run/GamePlayCTL.h"
#include "run/RunContent.h"

namespace bf {

// The order must follow the enum, because Value turns an index straight into the kind: "Prop" at
// index 2 is Kind::Prop.
const std::vector<const char*>& EnumNames<RunItemPanel::Kind>::Names() {
  static const std::vector<const char*> names = {"Vehicle", "StickMan", "Prop"};
  return names;
}

namespace {

const bool kRegistered = ComponentRegistrar<RunItemPanel>("RunItemPanel").Field("kind", &RunItemPanel::kind).Register();

constexpr int kUiLayer = 5;
const Vec2 kButtonSize{180.0f, 66.0f};

}  // namespace

void RunItemPanel::OnEnable() {
  Func* profile = world().GetService<Func>();
  if (!profile) return;
  // Destruction waits for the end of the frame; hidden at once, the old buttons leave the layout now.
  for (int i = 0; i < transform().childCount(); ++i) {
    GameObject& old = transform().GetChild(i)->gameObject();
    old.SetActive(false);
    world().Destroy(&old);
  }
  std::vector<int> ids;
  // Each kind sets its own lookup and, where it differs, its name key, so that one loop below
  // serves all three. A new kind must set the lookup, or the loop would call through null.
  const nlohmann::json* (Func::*lookup)(int) const = nullptr;
  const char* nameKey = "Name";
  switch (kind) {
    case Kind::Vehicle:
      ids = profile->VehicleUnLock();
      lookup = &Func::NodeVehicleShop;
      nameKey = "NameVehicle";
      break;
    case Kind::StickMan:
      ids = profile->StickUnLock();
      lookup = &Func::NodeStickShop;
      break;
    case Kind::Prop:
      ids = profile->PropUnLock();
      lookup = &Func::NodeProp;
      break;
  }
  for (int id : ids) {
    // An unlocked id with no catalogue entry gets no button.
    if (const nlohmann::json* entry = (profile->*lookup)(id)) AddButton(id, ReadText(*entry, nameKey));
  }
}

void RunItemPanel::AddButton(int id, const std::string& name) {
  GameObject* item = world().CreateGameObject(name, &transform());
  item->SetLayer(kUiLayer);
  item->AddComponent<RectTransform>()->SetSizeDelta(kButtonSize);
  item->AddComponent<Picture>()->SetColor(Color(0.24f, 0.56f, 0.9f, 1.0f));
  Button* button = item->AddComponent<Button>();
  GameObject* caption = world().CreateGameObject("Text", &item->transform());
  caption->SetLayer(kUiLayer);
  RectTransform* box = caption->AddComponent<RectTransform>();
  // Anchors on opposite corners with a zero size delta stretch the caption over the whole button.
  box->SetAnchorMin({0.0f, 0.0f});
  box->SetAnchorMax({1.0f, 1.0f});
  box->SetSizeDelta({0.0f, 0.0f});
  Label* text = caption->AddComponent<Label>();
  // A name without a translation is shown as the catalogue has it.
  text->SetText(GameLanguage::getText(name).empty() ? name : GameLanguage::getText(name));
  text->fontSize_ = 24.0f;
  // The listener holds a Ref and its own copies of the id and name, so a click after the panel is
  // gone does nothing.
  const Ref<RunItemPanel> self(this);
  button->onClick_.AddListener([self, id, name] {
    if (const RunItemPanel* panel = self.Get()) panel->Pick(id, name);
  });
}

void RunItemPanel::Pick(int id, const std::string& name) const {
  GamePlayCTL* run = world().GetService<GamePlayCTL>();
  Func* profile = world().GetService<Func>();
  if (!run || !profile) return;
  switch (kind) {
    case Kind::Vehicle:
      run->SetPoseWhenSelectNewVehicle(id, name, false, true);
      break;
    case Kind::StickMan:
      // The choice goes into the profile first, since InstantiateStick is given no id.
      profile->SetStickManCurrent(static_cast<float>(id));
      run->InstantiateStick();
      run->ShowStickShop();
      break;
    case Kind::Prop:
      run->_CrePop(LoadPropTemplate(*profile, id));
      break;
  }
}

}  // namespace bf
