#pragma once
// The shell's interface helpers of Tools: language texts, toasts, popups, labels and bubbles over
// world objects, icons, the click sound and the panel order.

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Object.h"

struct Icon;
namespace eng {
class InputField;
}

namespace Tools {

// --- texts
// StrShow of the first Language row with that Id; "404" when there is none.
std::string StrHin(int id);
// StrShow of the Language row at that list position; a position outside the table ends the
// caller's operation (eng::OutOfRange).
const std::string& StrAt(int position);

// The text of the child "Text" of `owner` (a button's or a row's label); nothing without one.
void SetLabel(eng::Object* owner, const std::string& text);

// What is typed in `field`; "" without a field.
std::string InputText(const eng::InputField* field);

// --- toasts and popups
// The one-line toast for 1.5 s; a new toast replaces the one shown and restarts the time, except
// while a pending notice is shown: the new toast then follows it.
void HinPanel(const std::string& text);
// Shows, as toasts, the notices that arose before there was a toast to show them: each stays its
// whole time, one after the other.
void ShowPendingNotices();
// The item-gain popup in the next of four rising bands.
void HinPropPanel(const std::string& text);
// The gold and experience popup over the player figure (or at a fixed point without one).
void HinGoldPanel(const std::string& text);
void HinExpPanel(const std::string& text);
void HinStudyExpPanel(const std::string& text);

// --- labels and bubbles over world objects
// Speech bubble with the Language text at list position `position` over `object`.
void HinSpeakPanel(eng::Object* object, int position);

// Name label over `object` with the Language text `id` and the beginner hints for what it is.
// The first argument has no effect.
void NameDialogue(int, eng::Object* object, int id);
// The same label over a storage box, led by the name of the item in the box's first slot.
void BoxName(int, eng::Object* object, int id);

// --- icons. A sprite is named "<Picture>/<Name>" after its Icon row: the sprite called Name in
// the sheet Picture; an image shows it through eng::Image::sprite. Empty means no icon.
// The icon of the Icon row at that list position; a position outside the table ends the
// caller's operation (eng::OutOfRange).
std::string ToIcon(int position);
// The icon of the first Icon row with that Id; empty when there is none.
std::string PlayerAccoutIcon(int id);
// The sprite an Icon row names; empty when it names no sheet.
std::string IconSprite(const ::Icon& row);
// IconId of the first row with that Id in the car, suit, pet, back, weapon or tool
// table; 0 when there is none.
int PlayerAccoutCar(int id);
int PlayerAccoutSuit(int id);
int PlayerAccoutPet(int id);
int PlayerAccoutBack(int id);
int PlayerAccoutWepon(int id);
int PlayerAccoutTool(int id);

// --- sound
void PlayAudioClip(const std::string& clip);
// The click sound.
inline constexpr const char* kClickClip = "Audio/Gse_button_001";
void PlayerSound();

// --- highlight hooks of building selection and placement: they change nothing.
inline void MaterColor(eng::Object*) {}
inline void MaterColorEntity(eng::Object*) {}

// --- layout
// Moves the panel to the last place among its siblings, so it is drawn above them.
void ChangeLayer(eng::Object* panel);
// The canvas point at which the main camera sees a world position.
glm::vec3 WorldToScreen(const glm::vec3& world);
// Makes a canvas object fill the area its anchors span (corner offsets and anchored position 0).
void Stretch(eng::Object& panel);

}  // namespace Tools
