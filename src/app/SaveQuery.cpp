/*
 * Looks up one member of a save by a dotted path. Find splits the path, picks the starting record
 * from the first part and passes it to FindIn, which sends a MemberFinder over the record's
 * fields. Each finder matches one part and, for a nested record or a list entry, starts an inner
 * finder on the next part. They all write to one shared SaveValue, so the deepest one leaves
 * either the value or the reason it is missing.
 */
#include "app/SaveQuery.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "app/ParseNumber.h"
#include "platform/json/Fields.h"
#include "shell/DataManager.h"
#include "shell/save/AcctonModel.h"

namespace {

template <class T>
std::string Shortest(T v) {
    char buffer[32];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

// An empty path gives no parts, which Find tests for. A trailing dot adds none, so "Data." reads
// as "Data", but "Data..x" has an empty part in the middle.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::istringstream in(path);
    for (std::string part; std::getline(in, part, '.');) parts.push_back(part);
    return parts;
}

// Walks one record's field list to the member named by parts[at], and on from there.
class MemberFinder : public eng::FieldVisitor {
public:
    // `element`: the record or value visited is the list entry parts[at] names.
    MemberFinder(const std::vector<std::string>& parts, size_t at, bool element, SaveValue& out)
        : parts_(parts), at_(at), element_(element), out_(out) {}

    bool matched() const { return matched_; }

    void Field(const char* name, int& v) override { Number(name, double(v)); }
    void Field(const char* name, int64_t& v) override { Number(name, double(v)); }
    // A float is compared as the text the file holds for it, so 0.2 equals 0.2.
    void Field(const char* name, float& v) override {
        // A plain cast of 0.2f gives about 0.200000003, which is not equal to the double 0.2; the
        // detour through the text avoids that.
        double d = 0;
        ParseNumber(Shortest(v), d);
        Number(name, d);
    }
    void Field(const char* name, double& v) override { Number(name, v); }
    void Field(const char* name, bool& v) override { Text(name, v ? "true" : "false"); }
    void Field(const char* name, std::string& v) override { Text(name, v); }
    void Field(const char* name, eng::DateTime& v) override { Text(name, v.ToIso()); }

    void RecordField(const char* name, eng::RecordRef record) override {
        if (!Take(name)) return;
        if (Last()) {
            out_.kind = SaveValue::Kind::Record;
            return;
        }
        MemberFinder inner(parts_, at_ + 1, false, out_);
        record.visit(record.object, inner);
        // Nothing in the nested record took the next name, so the reason spells the path up to
        // there: for Data.a.b with no b, "Data.a.b: no such member". A reason or value already
        // found deeper down is kept.
        if (!inner.matched() && out_.kind == SaveValue::Kind::Missing && out_.text.empty())
            out_.text = Joined(at_ + 1) + ": no such member";
    }

    void ListField(const char* name, eng::ListRef list) override {
        if (!Take(name)) return;
        const size_t size = list.size(list.list);
        if (Last()) {
            out_.kind = SaveValue::Kind::List;
            out_.count = size;
            return;
        }
        double position = -1;
        const std::string& next = parts_[at_ + 1];
        // Refuses text, negatives, positions past the end and fractions (1.5 cast to size_t is 1,
        // which differs). The range tests come before the cast, which could not hold a negative or
        // huge value.
        if (!ParseNumber(next, position) || position < 0 || position >= double(size) ||
            position != double(size_t(position))) {
            out_.text =
                Joined(at_ + 1) + ": no such entry (the list has " + std::to_string(size) + ")";
            return;
        }
        MemberFinder inner(parts_, at_ + 1, true, out_);
        list.visitElement(list.list, size_t(position), inner);
    }

private:
    // The first field that fits claims this finder; matched_ then turns later fields away, so they
    // cannot overwrite the result.
    bool Take(const char* name) {
        if (matched_) return false;
        // A list entry is known by its position, which ListField has already checked, so an
        // element finder accepts the empty name instead of comparing with the part.
        if (element_ ? *name != '\0' : parts_[at_] != name) return false;
        matched_ = true;
        return true;
    }
    bool Last() const { return at_ + 1 == parts_.size(); }
    std::string Joined(size_t upTo) const {
        std::string text;
        for (size_t i = 0; i <= upTo && i < parts_.size(); ++i) text += (i ? "." : "") + parts_[i];
        return text;
    }
    // Ends the walk at a plain value. When the path goes on past it, the kind stays Missing and
    // the reason names the value: Data.a.b with a plain a gives "Data.a is not a record or a
    // list".
    void Leaf(const char* name, SaveValue value) {
        if (!Take(name)) return;
        if (!Last()) {
            out_.text = Joined(at_) + " is not a record or a list";
            return;
        }
        out_ = std::move(value);
    }
    void Number(const char* name, double v) {
        SaveValue value;
        value.kind = SaveValue::Kind::Number;
        value.number = v;
        Leaf(name, value);
    }
    void Text(const char* name, std::string v) {
        SaveValue value;
        value.kind = SaveValue::Kind::Text;
        value.text = std::move(v);
        Leaf(name, value);
    }

    // Both references belong to the caller, so a finder must not outlive the lookup that made it.
    const std::vector<std::string>& parts_;
    size_t at_;
    bool element_;
    SaveValue& out_;
    bool matched_ = false;
};

SaveValue MissingBecause(std::string why) {
    SaveValue value;
    value.text = std::move(why);
    return value;
}

template <eng::Record T>
SaveValue FindIn(T& record, const std::vector<std::string>& parts) {
    // parts[0] has already chosen the record: alone it answers Record, otherwise the walk starts
    // at parts[1].
    SaveValue out;
    if (parts.size() == 1) {
        out.kind = SaveValue::Kind::Record;
        return out;
    }
    MemberFinder finder(parts, 1, false, out);
    record.VisitFields(finder);
    // Just the first level is tested here, since a miss further down has put its own reason in
    // out.
    if (!finder.matched()) return MissingBecause(parts[0] + "." + parts[1] + ": no such member");
    return out;
}

}  // namespace

std::string SaveValue::Describe() const {
    switch (kind) {
        case Kind::Missing:
            return text;
        case Kind::Number:
            return Shortest(number);
        case Kind::Text:
            return "'" + text + "'";
        case Kind::List:
            return "a list of " + std::to_string(count);
        case Kind::Record:
            return "a record";
    }
    return {};
}

SaveValue SaveQuery::Find(AcctonModel& account, const std::string& path) {
    std::vector<std::string> parts = Split(path);
    if (parts.empty()) return MissingBecause("an empty path");
    if (parts[0] == "Account") return FindIn(account, parts);
    ::Data* slot = nullptr;
    // The first slot with the current Id wins; the !slot test keeps a later duplicate from
    // replacing it.
    for (::Data& d : account.AcctonData)
        if (!slot && d.Id == account.AcctonDataId) slot = &d;
    if (!slot) return MissingBecause("the account in play has no slot in play");
    if (parts[0] == "Data") return FindIn(*slot, parts);
    if (parts[0] == "Archive") {
        if (slot->AcctonArchive.empty())
            return MissingBecause("the slot in play has no player record");
        return FindIn(slot->AcctonArchive.front(), parts);
    }
    return MissingBecause(parts[0] + ": a save path starts at Account, Data or Archive");
}

SaveValue SaveQuery::FindInPlay(const std::string& path) {
    DataManager* holder = DataManager::_Instance.get();
    if (!holder || !holder->Curret) return MissingBecause("no account is in play");
    return Find(*holder->Curret, path);
}
