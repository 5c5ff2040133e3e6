#pragma once
// What the catalogue screens share: the locked and unlocked looks of an item
// picture, and names shown in the current language.
#include <string>

#include "platform/core/Object.h"

namespace bf {

class Label;
class Picture;

// Locked: black at alpha 80/255; unlocked: the picture as it is.
void ShowLockedLook(Picture* picture, bool locked);
// The text of the name id in the current language; a label that follows
// language changes (it has a UITextLanguageUpdate) keeps following them.
void ShowName(const Ref<Label>& label, const std::string& name);
// The price text of a seasonal item (its "Type" is a text id).
std::string SeasonalMarker(const std::string& type);

}  // namespace bf
