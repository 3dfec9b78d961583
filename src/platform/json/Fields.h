#pragma once
// One field list per plain record drives reading and writing it (JSON, templates, tools).
//
//   struct Prop {
//       int Id = 0;
//       std::string Name;
//       ENG_FIELDS(Id, Name)
//   };
//
// ENG_FIELDS lists the members in declaration order; that order is the order they are written.
// A visitor sees each member as (name, reference). The JSON reader and writer are visitors
// compiled once in Json.cpp, so records never include the JSON library.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/ForEach.h"

namespace eng {

class FieldVisitor;

// A record: anything with VisitFields(FieldVisitor&).
template <class T>
concept Record = requires(T& t, FieldVisitor& v) { t.VisitFields(v); };

// Type-erased view of a record so the visitor can recurse without templates.
struct RecordRef {
    void* object;
    void (*visit)(void* object, FieldVisitor& v);
};

// Type-erased view of a list of records or of plain values.
struct ListRef {
    void* list;
    size_t (*size)(const void* list);
    void (*resize)(void* list, size_t n);
    // Visits element i under the name "" with the element's own type.
    void (*visitElement)(void* list, size_t i, FieldVisitor& v);
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, int64_t& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, double& value) = 0;
    virtual void Field(const char* name, bool& value) = 0;
    // Text or null: null reads as empty and empty is written as "".
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, DateTime& value) = 0;
    virtual void RecordField(const char* name, RecordRef record) = 0;
    virtual void ListField(const char* name, ListRef list) = 0;

    template <Record T>
    void Field(const char* name, T& record) {
        RecordField(name, RecordRef{&record, [](void* o, FieldVisitor& v) {
                                        static_cast<T*>(o)->VisitFields(v);
                                    }});
    }

    template <class T>
    void Field(const char* name, std::vector<T>& list);

};

template <class T>
ListRef MakeListRef(std::vector<T>& list) {
    return ListRef{&list,
                   [](const void* l) { return static_cast<const std::vector<T>*>(l)->size(); },
                   [](void* l, size_t n) { static_cast<std::vector<T>*>(l)->resize(n); },
                   [](void* l, size_t i, FieldVisitor& v) {
                       auto& vec = *static_cast<std::vector<T>*>(l);
                       if constexpr (std::is_same_v<T, bool>) {
                           // Written back only when changed: Write visits const lists too.
                           bool b = vec[i];
                           v.Field("", b);
                           if (b != vec[i]) vec[i] = b;
                       } else {
                           v.Field("", vec[i]);
                       }
                   }};
}

template <class T>
void FieldVisitor::Field(const char* name, std::vector<T>& list) {
    ListField(name, MakeListRef(list));
}

}  // namespace eng

#define ENG_FIELD_VISIT(member) visitor.Field(#member, member);

// Declares the record's field list; names each member once, in declaration order.
#define ENG_FIELDS(...)                              \
    void VisitFields(::eng::FieldVisitor& visitor) { \
        ENG_FOR_EACH(ENG_FIELD_VISIT, __VA_ARGS__)   \
    }
