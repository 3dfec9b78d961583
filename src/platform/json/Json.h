#pragma once
// Reading and writing records as JSON through their field lists (see Fields.h).
//
// Writing: compact JSON, members in field-list order, every member present, lists as arrays,
// floats and doubles as the shortest text that reads back to the same value (std::to_chars: 0.2f
// is "0.2", a whole 1.0f is "1"). NaN, infinity and a date-time outside years 1..9999 cannot be
// written: the writer reports an error naming the field and leaves `out` as it was.
// Reading: members by name in any order, unknown members ignored; a leading UTF-8 BOM is skipped.
// A missing member keeps the record's current (default) value, and so does null for a record, a
// list or a date-time; null for a text reads as "". List elements start from their defaults.
// An int or 64-bit int also takes a number written with a fraction when it is exactly integral
// and in range (3.0). A member of the wrong type is an error naming its path
// ("AcctonData[0].Type: expected int"); the record may be partly filled then, so callers read
// into a fresh record and keep it only on success.

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Fields.h"

namespace eng::json {

struct Result {
    bool ok = true;
    std::string error;  // empty when ok
    explicit operator bool() const { return ok; }
};

Result ReadRecord(std::string_view text, RecordRef record);
Result ReadList(std::string_view text, ListRef list);
Result WriteRecord(RecordRef record, std::string& out);
Result WriteList(ListRef list, std::string& out);

// Typed front ends.
template <Record T>
Result Read(std::string_view text, T& record) {
    return ReadRecord(text, RecordRef{&record, [](void* o, FieldVisitor& v) {
                                          static_cast<T*>(o)->VisitFields(v);
                                      }});
}

template <class T>
Result Read(std::string_view text, std::vector<T>& list) {
    return ReadList(text, MakeListRef(list));
}

template <Record T>
Result Write(const T& record, std::string& out) {
    return WriteRecord(RecordRef{const_cast<T*>(&record),
                                 [](void* o, FieldVisitor& v) { static_cast<T*>(o)->VisitFields(v); }},
                       out);
}

template <class T>
Result Write(const std::vector<T>& list, std::string& out) {
    return WriteList(MakeListRef(const_cast<std::vector<T>&>(list)), out);
}

}  // namespace eng::json
