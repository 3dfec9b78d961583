#pragma once
// Reading and writing records as JSON through their field lists (see Fields.h).
//
// Writing: compact JSON, members in field-list order, every member present, lists as arrays,
// floats as the shortest text that reads back to the same float. NaN and infinity cannot be
// written: the writer reports an error instead of producing invalid JSON.
// Reading: a missing member keeps the record's current (default) value; a member of the wrong
// type is an error naming its path ("AcctonData[0].Type: expected int"); the record may be
// partly filled then, so callers read into a fresh record and keep it only on success.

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
