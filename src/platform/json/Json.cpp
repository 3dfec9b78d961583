#include "platform/json/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

// Number formats: float and double are written as std::to_chars gives their shortest round-trip
// text ("0.2", "1", "1e+20"); a negative zero is written "-0.0" so its sign survives. Reading takes
// any JSON number for a float or double; an int or 64-bit int also takes a number with a fraction
// when that number is exactly integral and in range (3.0 reads as 3, 3.5 is an error).

namespace eng::json {
namespace {

using rapidjson::SizeType;
using rapidjson::Value;

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// Iterative: deeply nested garbage cannot exhaust the stack. Full precision: doubles read back
// bit for bit.
constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag;

// Where the visitor is, as a stack of member names and list positions; turned into text
// ("AcctonData[0].Type") only when an error is reported.
class Path {
public:
    void PushName(const char* name) { segments_.push_back(Segment{name, 0}); }
    void PushIndex(size_t index) { segments_.push_back(Segment{nullptr, index}); }
    void Pop() { segments_.pop_back(); }

    std::string Describe(const char* leaf) const {
        std::string text;
        for (const Segment& s : segments_) Append(text, s);
        Append(text, Segment{leaf, 0});
        return text;
    }

private:
    struct Segment {
        const char* name;  // null for a list position
        size_t index;
    };

    static void Append(std::string& text, const Segment& s) {
        if (!s.name) {
            text += '[' + std::to_string(s.index) + ']';
        } else if (*s.name) {
            if (!text.empty()) text += '.';
            text += s.name;
        }
    }

    std::vector<Segment> segments_;
};

// ---- writing ----

using Buffer = rapidjson::StringBuffer;

class JsonWriter : public rapidjson::Writer<Buffer> {
public:
    using Writer::Writer;

    // Field names come from ENG_FIELDS and are identifiers, which need no escaping: they are
    // copied in one go instead of character by character through the escaping writer.
    void Name(const char* name) {
        const size_t length = std::strlen(name);
        if (!IsIdentifier(name, length)) {
            Key(name, SizeType(length));
            return;
        }
        Prefix(rapidjson::kStringType);
        char* out = os_->Push(length + 2);
        out[0] = '"';
        std::memcpy(out + 1, name, length);
        out[length + 1] = '"';
    }

private:
    static bool IsIdentifier(const char* name, size_t length) {
        for (size_t i = 0; i < length; ++i) {
            const char c = name[i];
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_'))
                return false;
        }
        return true;
    }
};

class WriteVisitor final : public FieldVisitor {
public:
    explicit WriteVisitor(JsonWriter& writer) : writer_(writer) {}

    void Field(const char* name, int& value) override {
        if (Key(name)) writer_.Int(value);
    }
    void Field(const char* name, int64_t& value) override {
        if (Key(name)) writer_.Int64(value);
    }
    void Field(const char* name, float& value) override { Number(name, value); }
    void Field(const char* name, double& value) override { Number(name, value); }
    void Field(const char* name, bool& value) override {
        if (Key(name)) writer_.Bool(value);
    }
    void Field(const char* name, std::string& value) override {
        if (Key(name)) writer_.String(value.data(), SizeType(value.size()));
    }
    void Field(const char* name, DateTime& value) override {
        if (!value.InRange()) return Fail(name, "date-time out of range");
        if (!Key(name)) return;
        const std::string text = value.ToIso();
        writer_.String(text.data(), SizeType(text.size()));
    }
    void RecordField(const char* name, RecordRef record) override {
        if (!Key(name)) return;
        path_.PushName(name);
        WriteObject(record);
        path_.Pop();
    }
    void ListField(const char* name, ListRef list) override {
        if (!Key(name)) return;
        path_.PushName(name);
        WriteArray(list);
        path_.Pop();
    }

    void WriteObject(RecordRef record) {
        writer_.StartObject();
        record.visit(record.object, *this);
        writer_.EndObject();
    }
    void WriteArray(ListRef list) {
        writer_.StartArray();
        const size_t n = list.size(list.list);
        for (size_t i = 0; i < n && error_.empty(); ++i) {
            path_.PushIndex(i);
            list.visitElement(list.list, i, *this);
            path_.Pop();
        }
        writer_.EndArray();
    }
    const std::string& Error() const { return error_; }

private:
    // Writes the member name (list elements have none); false once an error is reported, so the
    // rest of the walk writes nothing.
    bool Key(const char* name) {
        if (!error_.empty()) return false;
        if (*name) writer_.Name(name);
        return true;
    }

    template <class T>
    void Number(const char* name, T value) {
        if (!std::isfinite(value)) return Fail(name, "NaN or infinity cannot be written as JSON");
        if (!Key(name)) return;
        char text[32];
        if (value == 0 && std::signbit(value)) {
            writer_.RawValue("-0.0", 4, rapidjson::kNumberType);
            return;
        }
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        writer_.RawValue(text, size_t(end - text), rapidjson::kNumberType);
    }

    void Fail(const char* name, const char* what) {
        if (error_.empty()) error_ = path_.Describe(name) + ": " + what;
    }

    JsonWriter& writer_;
    Path path_;
    std::string error_;
};

template <class WriteTop>
Result WriteWith(std::string& out, WriteTop writeTop) {
    Buffer buffer;
    JsonWriter writer(buffer);
    WriteVisitor visitor(writer);
    writeTop(visitor);
    if (!visitor.Error().empty()) return Result{false, visitor.Error()};
    out.assign(buffer.GetString(), buffer.GetSize());
    return Result{};
}

// ---- reading ----

bool ExactlyIntegral(double d, double lowest, double limit) {
    return d >= lowest && d < limit && std::trunc(d) == d;
}

bool ShortestTextReadsAs(float f, double d) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, f).ptr;
    double back = 0;
    std::from_chars(text, end, back);
    return back == d;
}

// Of two neighbouring floats, the one whose own shortest text reads as the double d; the first
// (the even one, as plain rounding picks) when neither does.
float TieBreak(double d, float a, float b) {
    return !ShortestTextReadsAs(a, d) && ShortestTextReadsAs(b, d) ? b : a;
}

// The float a JSON number stands for. The parser gives the nearest double, and rounding that to
// float is a second rounding: when the double lands exactly halfway between two floats, the text
// was on one side of that midpoint and rounding to even may pick the other (7.038531e-26 is such
// a shortest float text). The tie is settled by which neighbour writes that text.
// A double outside float's range has no float value (converting it is undefined); the few
// just above the largest float still round to it, as the text of FLT_MAX does.
bool FloatFromDouble(double d, float& out) {
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr double kRoundsToMax = 0x1.ffffffp+127;  // FLT_MAX plus half its last step
    if (std::isnan(d) || std::fabs(d) >= kRoundsToMax) return false;
    if (std::fabs(d) > double(kMax)) {
        out = d > 0 ? kMax : -kMax;
        return true;
    }
    const float nearest = float(d);
    if (double(nearest) == d) {
        out = nearest;
        return true;
    }
    const float other = std::nextafter(nearest, d > double(nearest) ? kMax : -kMax);
    const bool halfway = (double(nearest) + double(other)) / 2 == d;
    out = halfway ? TieBreak(d, nearest, other) : nearest;
    return true;
}

class ReadVisitor final : public FieldVisitor {
public:
    void Field(const char* name, int& value) override {
        const Value* v = Find(name);
        if (!v) return;
        if (v->IsInt())
            value = v->GetInt();
        else if (v->IsDouble() && ExactlyIntegral(v->GetDouble(), -2147483648.0, 2147483648.0))
            value = int(v->GetDouble());
        else
            Fail(name, "expected int");
    }
    void Field(const char* name, int64_t& value) override {
        const Value* v = Find(name);
        if (!v) return;
        if (v->IsInt64())
            value = v->GetInt64();
        else if (v->IsDouble() &&
                 ExactlyIntegral(v->GetDouble(), -9223372036854775808.0, 9223372036854775808.0))
            value = int64_t(v->GetDouble());
        else
            Fail(name, "expected 64-bit int");
    }
    void Field(const char* name, float& value) override {
        const Value* v = Find(name);
        if (!v) return;
        if (!v->IsNumber() || !FloatFromDouble(v->GetDouble(), value)) Fail(name, "expected float");
    }
    void Field(const char* name, double& value) override {
        const Value* v = Find(name);
        if (!v) return;
        if (v->IsNumber())
            value = v->GetDouble();
        else
            Fail(name, "expected number");
    }
    void Field(const char* name, bool& value) override {
        const Value* v = Find(name);
        if (!v) return;
        if (v->IsBool())
            value = v->GetBool();
        else
            Fail(name, "expected bool");
    }
    void Field(const char* name, std::string& value) override {
        const Value* v = Find(name);
        if (!v) return;
        if (v->IsString())
            value.assign(v->GetString(), v->GetStringLength());
        else if (v->IsNull())
            value.clear();
        else
            Fail(name, "expected text");
    }
    void Field(const char* name, DateTime& value) override {
        const Value* v = Find(name);
        if (!v || v->IsNull()) return;
        std::optional<DateTime> parsed;
        if (v->IsString())
            parsed = DateTime::Parse(std::string_view(v->GetString(), v->GetStringLength()));
        if (parsed)
            value = *parsed;
        else
            Fail(name, "expected ISO 8601 date-time text");
    }
    void RecordField(const char* name, RecordRef record) override {
        const Value* v = Find(name);
        if (!v || v->IsNull()) return;
        if (!v->IsObject()) return Fail(name, "expected object");
        path_.PushName(name);
        ReadObject(*v, record);
        path_.Pop();
    }
    void ListField(const char* name, ListRef list) override {
        const Value* v = Find(name);
        if (!v || v->IsNull()) return;
        if (!v->IsArray()) return Fail(name, "expected array");
        path_.PushName(name);
        ReadArray(*v, list);
        path_.Pop();
    }

    void ReadObject(const Value& object, RecordRef record) {
        const Value* outerObject = object_;
        const SizeType outerCursor = cursor_;
        object_ = &object;
        cursor_ = 0;
        record.visit(record.object, *this);
        object_ = outerObject;
        cursor_ = outerCursor;
    }
    // The list is read into fresh elements: resizing to zero first means no element keeps a
    // value from what the list held before.
    void ReadArray(const Value& array, ListRef list) {
        const Value* outerElement = element_;
        list.resize(list.list, 0);
        list.resize(list.list, array.Size());
        for (SizeType i = 0; i < array.Size() && error_.empty(); ++i) {
            element_ = &array[i];
            path_.PushIndex(i);
            list.visitElement(list.list, i, *this);
            path_.Pop();
        }
        element_ = outerElement;
    }
    const std::string& Error() const { return error_; }

private:
    // The member's value, or null when it is missing (or an error already ended the read).
    // A list element is visited under the name "" and is the value itself. Members are usually in
    // field-list order, so the one after the last match is tried before searching.
    const Value* Find(const char* name) {
        if (!error_.empty()) return nullptr;
        if (!*name) return element_;
        const SizeType len = SizeType(std::strlen(name));
        const SizeType count = object_->MemberCount();
        const auto first = object_->MemberBegin();
        if (cursor_ < count && NameIs(first[cursor_].name, name, len))
            return &first[cursor_++].value;
        for (SizeType i = 0; i < count; ++i) {
            if (NameIs(first[i].name, name, len)) {
                cursor_ = i + 1;
                return &first[i].value;
            }
        }
        return nullptr;
    }

    static bool NameIs(const Value& key, const char* name, SizeType len) {
        return key.GetStringLength() == len && std::memcmp(key.GetString(), name, len) == 0;
    }

    void Fail(const char* name, const char* what) {
        if (error_.empty()) error_ = path_.Describe(name) + ": " + what;
    }

    const Value* object_ = nullptr;
    SizeType cursor_ = 0;
    const Value* element_ = nullptr;
    Path path_;
    std::string error_;
};

template <class ReadTop>
Result ReadWith(std::string_view text, ReadTop readTop) {
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    rapidjson::Document doc;
    doc.Parse<kParseFlags>(text.data(), text.size());
    if (doc.HasParseError()) {
        return Result{false, std::string("JSON parse error at offset ") +
                                 std::to_string(doc.GetErrorOffset()) + ": " +
                                 rapidjson::GetParseError_En(doc.GetParseError())};
    }
    ReadVisitor visitor;
    std::string topError = readTop(doc, visitor);
    if (!topError.empty()) return Result{false, topError};
    if (!visitor.Error().empty()) return Result{false, visitor.Error()};
    return Result{};
}

}  // namespace

Result ReadRecord(std::string_view text, RecordRef record) {
    return ReadWith(text, [&](const Value& doc, ReadVisitor& visitor) -> std::string {
        if (!doc.IsObject()) return "expected an object at the top";
        visitor.ReadObject(doc, record);
        return {};
    });
}

Result ReadList(std::string_view text, ListRef list) {
    return ReadWith(text, [&](const Value& doc, ReadVisitor& visitor) -> std::string {
        if (!doc.IsArray()) return "expected an array at the top";
        visitor.ReadArray(doc, list);
        return {};
    });
}

Result WriteRecord(RecordRef record, std::string& out) {
    return WriteWith(out, [&](WriteVisitor& visitor) { visitor.WriteObject(record); });
}

Result WriteList(ListRef list, std::string& out) {
    return WriteWith(out, [&](WriteVisitor& visitor) { visitor.WriteArray(list); });
}

}  // namespace eng::json
