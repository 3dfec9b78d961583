#pragma once
// The job rows that the recruiting and entrusting panels list: a copy of the row template under
// the panel's list, showing the product's icon ("icon") and name ("Text").

namespace eng {
class Object;
class Template;
}  // namespace eng

namespace FamilyRows {

// A new row for product `prop` under `list`; nullptr without a template or a list.
eng::Object* Add(const eng::Template* row, eng::Object* list, int prop);
// Removes every row under `list`.
void Clear(eng::Object* list);

}  // namespace FamilyRows
