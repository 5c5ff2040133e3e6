/*
 * Turns the blade each frame and, on contact, pushes and spins the touching body and damages stick
 * man parts. The enter and stay handlers both go through Cut, which applies its forces on each
 * call but leaves the pace of damage to TakeCut. Sound runs beside this: PlayClip switches one
 * audio source between two clips, and the `time` counter, set by the active clip and run down in
 * Update, blocks new starts meanwhile.
 */
#include "hazards/Saw.h"

#include "game/PlayerSwitches.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "ragdoll/StickManPart.h"

namespace bf {

namespace {
using S = Saw::Settings;
const bool kRegistered = ComponentRegistrar<Saw>("Saw")
                             .Field("_force", &Saw::settings, &S::_force)
                             .Field("_rotateSpeed", &Saw::settings, &S::_rotateSpeed)
                             .Field("_Damage", &Saw::settings, &S::_Damage)
                             .Field("_Pitch", &Saw::settings, &S::_Pitch)
                             .Field("_IdleAudio", &Saw::settings, &S::_IdleAudio)
                             .Field("ActiveAudio", &Saw::settings, &S::ActiveAudio)
                             .Field("ActiveSoundTime", &Saw::settings, &S::ActiveSoundTime)
                             .Field("CutInterval", &Saw::settings, &S::CutInterval)
                             .Register();

constexpr float kMinLength = 0.00001f;
constexpr int kBaseCut = 25;       // damage of the lightest touch
constexpr float kCutBlood = 3.0f;  // a cut bleeds more than a knock
}  // namespace

Vec3 Saw::BladeTangent(const Vec3& normal) {
  // The normal turned a quarter clockwise in the plane: (0, 1) becomes (1, 0).
  const Vec3 d(normal.y, -normal.x, 0.0f);
  const float length = glm::length(d);
  return length > kMinLength ? d / length : Vec3(0.0f);
}

void Saw::Start() { _audioSource = Ref<AudioSource>(GetComponent<AudioSource>()); }

void Saw::Update() {
  transform().Rotate(Vec3(0.0f, 0.0f, settings._rotateSpeed * Time::deltaTime()));
  // The cutting sound holds off the other clip starts until it has played.
  if (time > 0.0f) time -= Time::deltaTime();
  if (!SoundEnabled()) return;
  if (AudioSource* audio = _audioSource.Get()) {
    // Pitch follows the time scale, so at half speed a _Pitch of 1 plays at 0.5.
    const float pitch = Time::timeScale() * settings._Pitch;
    if (audio->pitch != pitch) audio->pitch = pitch;
  }
}

void Saw::OnCollisionEnter(const Collision& collision) {
  Cut(collision);
  PlayClip(settings.ActiveAudio);
}

void Saw::OnCollisionStay(const Collision& collision) {
  if (Time::timeScale() > 0.0f) Cut(collision);
}

void Saw::OnCollisionExit(const Collision&) { PlayClip(settings._IdleAudio); }

void Saw::Cut(const Collision& collision) {
  if (collision.contactCount() == 0) return;
  const ContactPoint& contact = collision.GetContact(0);
  if (Rigidbody* body = collision.rigidbody) {
    const Vec3 d = BladeTangent(contact.normal);
    body->AddForce(d * (settings._rotateSpeed >= 0.0f ? settings._force : -settings._force), ForceMode::Force);
    // The torque's sign is opposite to the blade's, as with meshing gears: at -1000 degrees per
    // second the body gets +_force here.
    body->AddTorque(Vec3(0.0f, 0.0f, settings._rotateSpeed <= 0.0f ? settings._force : -settings._force),
                    ForceMode::Force);
  }
  // TakeCut comes last because it records the cut as soon as it allows one.
  if (auto* part = collision.gameObject->GetComponent<StickManPart>(); part != nullptr && TakeCut(*part)) {
    // Contact speed 10 with _Damage 2 gives 20 + 25 = 45; with _Damage 0 each cut does 25.
    const float cut = glm::length(collision.relativeVelocity) * settings._Damage + static_cast<float>(kBaseCut);
    part->_TakeDamage(TruncToInt(cut), {contact.point}, kCutBlood);
  }
}

bool Saw::TakeCut(StickManPart& part) {
  const double now = world().time().fixedTime;
  // Entries whose part no longer exists go first, so the list does not grow from run to run.
  std::erase_if(lastCuts_, [](const auto& cut) { return !cut.first; });
  for (auto& [cutPart, at] : lastCuts_) {
    if (cutPart.Get() != &part) continue;
    // With 0.25 s, a part cut at 10.0 is refused at 10.2 and cut again at 10.25. A refusal leaves
    // the stored time alone, so steady contact cannot put off the next cut.
    if (now - at < static_cast<double>(settings.CutInterval)) return false;
    at = now;
    return true;
  }
  lastCuts_.emplace_back(Ref<StickManPart>(&part), now);
  return true;
}

void Saw::PlayClip(const AudioClip& clip) {
  if (!SoundEnabled() || time > 0.0f) return;
  AudioSource* audio = _audioSource.Get();
  if (audio == nullptr) return;
  audio->clip = clip;
  audio->Play();
  // Compares addresses, not contents, so callers must pass the settings field itself; a copy of
  // the clip would not start the hold.
  if (&clip == &settings.ActiveAudio) time = settings.ActiveSoundTime;
}

}  // namespace bf
