/*
 * Builds one JSON object from a module's item and later names the numeric codes in it.
 * describeItem writes the keys common to every item, then hands the object to the describe
 * function that fits the item's class, and these fill it through the small set helpers, which
 * leave out what is unset. Other items are given by name and not followed. Enum values stay
 * numbers in the JSON. itemCodeName turns them into words from the keys that lead to them, so a
 * key renamed in a describe function must be renamed there too.
 */
#include "host/item_printer.h"

#include "host/text_encoding.h"

namespace {

Json text(const CStrPP& value) { return Json(windows1252ToUtf8(value.c_str())); }

std::string nameOf(const CDDDefinition& definition) { return windows1252ToUtf8(definition.getName().c_str()); }

// Tests whether a text is set, not whether it has characters: an unset text leaves the key out, a
// set but empty one is written as "".
void setText(Json& out, const char* key, const std::optional<CStrPP>& value) {
    if (value) out[key] = text(*value);
}

template <class List>
Json names(const List& list) {
    Json out = Json::array();
    for (const CDDDefinition& definition : list) out.push_back(nameOf(definition));
    return out;
}

// Null and empty differ in the output: a null list leaves the key out, an empty one gives [].
template <class List>
void setNames(Json& out, const char* key, const List* list) {
    if (list != nullptr) out[key] = names(*list);
}

// Each class code has three states: true, false or unset. Flags of true, false and unset for codes
// 0, 1 and 2 give [0].
template <class Classes>
void setClasses(Json& out, const Classes& classes) {
    Json codes = Json::array();
    bool any = false;
    for (std::int32_t code = 0; code < ClassCodeCount; ++code) {
        const std::optional<bool> flag = classes.getClassInfo(code);
        any = any || flag.has_value();
        if (flag.value_or(false)) codes.push_back(code);
    }
    // One flag set to false is enough to write the key, so [] means that flags were given and none
    // is true, while a missing key means that none was given.
    if (any) out["classes"] = std::move(codes);
}

// Tests the optional and not the number, so a zero is still written. The value keeps its own type
// on the way into JSON: an integer stays an integer, which the text view needs to look up a code's
// name.
template <class Value>
void setNumber(Json& out, const char* key, const std::optional<Value>& value) {
    if (value) out[key] = Json(*value);
}

// Takes whatever tests as true when set and dereferences to an enum. The cast makes the JSON value
// a signed 32-bit integer.
void setEnum(Json& out, const char* key, const auto& value) {
    if (value) out[key] = Json(static_cast<std::int32_t>(*value));
}

// JSON keys are texts, so the range number becomes one. The map runs in numeric order and Json
// keeps the order of insertion, so range 2 comes before range 10, where sorting the texts would
// swap them.
Json rangeValues(const std::map<std::int32_t, CDDCommonVariant>& values) {
    Json out = Json::object();
    for (const auto& [range, value] : values) out[std::to_string(range)] = describeValue(value);
    return out;
}

// Describes a variable's type as a nested object. It must stay under the key "type", because
// itemCodeName knows a variable type's "kind" by that parent key.
Json describeType(const CDDType& type) {
    Json out = Json::object();
    out["kind"] = static_cast<std::int32_t>(type.getType());
    setNumber(out, "size", type.getSize());
    setNumber(out, "scaling_factor", type.getScalingFactor());
    setText(out, "display_format", type.getDisplayFormat());
    setText(out, "edit_format", type.getEditFormat());
    setNumber(out, "max_range_no", type.getMaxRangeNo());
    if (!type.getMinValues().empty()) out["min_values"] = rangeValues(type.getMinValues());
    if (!type.getMaxValues().empty()) out["max_values"] = rangeValues(type.getMaxValues());
    if (type.getDefaultValue()) out["default_value"] = describeValue(*type.getDefaultValue());
    if (type.getInitialValue()) out["initial_value"] = describeValue(*type.getInitialValue());
    setNumber(out, "max_enum_index", type.getMaxEnumIndex());
    setNumber(out, "max_bit_enum_index", type.getMaxBitEnumIndex());
    // The pointers to the three sets below are dereferenced without a null test, so the getters
    // must return a set even when it has no entries. An empty set leaves its key out.
    if (!type.getEnumeratorSet()->empty()) {
        Json list = Json::array();
        for (const CDDEnumerator& e : *type.getEnumeratorSet()) {
            Json entry = Json::object();
            setNumber(entry, "value", e.getValue());
            setText(entry, "description", e.getDescription());
            setText(entry, "help", e.getHelp());
            list.push_back(std::move(entry));
        }
        out["enumerators"] = std::move(list);
    }
    if (!type.getBitEnumeratorSet()->empty()) {
        Json list = Json::array();
        for (const CDDBitEnumerator& e : *type.getBitEnumeratorSet()) {
            Json entry = Json::object();
            entry["value"] = e.getValue();
            setText(entry, "description", e.getDescription());
            setText(entry, "help", e.getHelp());
            // The method is given by name, not described in place, so the output stays flat
            // whatever the method itself refers to.
            if (e.getMethod()) entry["method"] = nameOf(*e.getMethod());
            list.push_back(std::move(entry));
        }
        out["bit_enumerators"] = std::move(list);
    }
    if (!type.getDedicatedValues()->empty()) {
        Json list = Json::array();
        for (const CDDDedicatedValue& d : *type.getDedicatedValues()) {
            Json entry = Json::object();
            // A dedicated value is a variant, so it may come out as a number, a text, a boolean or
            // null.
            entry["value"] = describeValue(d.getValue());
            setText(entry, "description", d.getDescription());
            setText(entry, "help", d.getHelp());
            list.push_back(std::move(entry));
        }
        out["dedicated_values"] = std::move(list);
    }
    return out;
}

void describeVariable(Json& out, const CDDVariable& v) {
    setText(out, "label", v.getLabel());
    setText(out, "help", v.getHelp());
    setText(out, "constant_unit", v.getConstantUnit());
    // With no handling at all the key is left out. Once one is present both flags are written, and
    // a missing one reads as false: handling 1 alone, set to true, gives read true and write
    // false.
    if (!v.getHandlings().empty()) {
        Json handling = Json::object();
        handling["read"] = v.getHandling(1).value_or(false);
        handling["write"] = v.getHandling(0).value_or(false);
        out["handling"] = std::move(handling);
    }
    // The class object must exist even when no class was set; setClasses then finds no flag and
    // writes nothing. The type, by contrast, may be null.
    setClasses(out, *v.getClass());
    if (v.getTypeInfo() != nullptr) out["type"] = describeType(*v.getTypeInfo());
    setNames(out, "post_edit_actions", v.getPostEditActions());
    setNames(out, "post_read_actions", v.getPostReadActions());
    setNames(out, "post_write_actions", v.getPostWriteActions());
}

// Lists a request's or a reply's items in their order. An item whose reference has no definition
// still gets an entry, without a name, so the later items keep their positions. The reference
// object itself must exist.
Json dataItems(const CDDDataItemList& list) {
    Json out = Json::array();
    for (const CDDDataItem& item : list) {
        Json entry = Json::object();
        if (item.getReference()->getDefinition()) entry["name"] = nameOf(*item.getReference()->getDefinition());
        setEnum(entry, "kind", item.getKind());
        setNumber(entry, "mask", item.getMask());
        out.push_back(std::move(entry));
    }
    return out;
}

void describeCommand(Json& out, const CDDCommand& c) {
    if (c.getSlot() != nullptr) out["slot"] = c.getSlot()->getNumber();
    if (c.getIndex() != nullptr) out["index"] = c.getIndex()->getNumber();
    // The block is summarised inside the command under the key "block", which is the parent
    // itemCodeName looks for when it names the "type" in here.
    if (const CDDBlock* block = c.getBlock()) {
        Json entry = Json::object();
        entry["name"] = nameOf(*block->getcDefinition());
        setEnum(entry, "type", block->getType());
        setNumber(entry, "number", block->getNumber());
        setEnum(entry, "block_kind", block->getBlockKind());
        out["block"] = std::move(entry);
    }
    setEnum(out, "operation", c.getOperation());
    if (const CDDTransactionSet* set = c.getTransactionSet()) {
        Json list = Json::array();
        for (const CDDTransaction& t : *set) {
            Json entry = Json::object();
            entry["number"] = t.getNumber();
            // A null request or reply leaves its key out, while one without items gives []. The
            // two keys also tell itemCodeName that a "kind" below them is a data item's.
            if (t.getRequest() != nullptr) entry["request"] = dataItems(*t.getRequest());
            if (t.getReply() != nullptr) entry["reply"] = dataItems(*t.getReply());
            list.push_back(std::move(entry));
        }
        out["transactions"] = std::move(list);
    }
}

void describeMenu(Json& out, const CDDMenu& m) {
    setText(out, "label", m.getLabel());
    setText(out, "help", m.getHelp());
    setEnum(out, "access", m.getAccess());
    if (const CDDMenuItemList* items = m.getMenuItems()) {
        Json list = Json::array();
        for (const CDDMenuItem& item : *items) {
            Json entry = Json::object();
            if (item.getDefinition()) entry["name"] = nameOf(*item.getDefinition());
            Json qualifiers = Json::array();
            // Only qualifiers whose flag is true are listed: 1 set to true and 2 set to false give
            // [1]. The key is written even when the list is empty, unlike the optional texts.
            for (const auto& [qualifier, set] : item.getQualifications())
                if (set) qualifiers.push_back(qualifier);
            entry["qualifiers"] = std::move(qualifiers);
            setText(entry, "description", item.getDescription());
            setText(entry, "help", item.getHelp());
            list.push_back(std::move(entry));
        }
        out["items"] = std::move(list);
    }
    setNames(out, "pre_read_actions", m.getPreReadActions());
    setNames(out, "post_read_actions", m.getPostReadActions());
    setNames(out, "pre_write_actions", m.getPreWriteActions());
    setNames(out, "post_write_actions", m.getPostWriteActions());
}

void describeMethod(Json& out, const CDDMethod& m) {
    setText(out, "label", m.getLabel());
    setEnum(out, "access", m.getAccess());
    setClasses(out, *m.getClass());
    setNumber(out, "validity", m.getValidity());
}

// The members are written as an array of objects that carry their key as a value, not as an object
// with those keys, so the set's order and each key's text are plain data.
void describeCollection(Json& out, const CDDCollection& c) {
    setText(out, "label", c.getLabel());
    if (const CDDMemberSet* members = c.getMemberSet()) {
        Json list = Json::array();
        for (const CDDMember& member : *members) {
            Json entry = Json::object();
            entry["key"] = text(member.getKey());
            if (member.getDefinition()) entry["name"] = nameOf(*member.getDefinition());
            // Description and help are not optionals here, so presence is asked for first and an
            // absent text leaves its key out.
            if (member.hasDescription()) entry["description"] = text(member.getDescription());
            if (member.hasHelp()) entry["help"] = text(member.getHelp());
            list.push_back(std::move(entry));
        }
        out["members"] = std::move(list);
    }
}

void describeItemArray(Json& out, const CDDItemArray& a) {
    setText(out, "label", a.getLabel());
    setText(out, "help", a.getHelp());
    if (const CDDElementSet* elements = a.getElementSet()) {
        Json list = Json::array();
        // The index belongs to the set's entry and the rest to the element inside it. Writing the
        // index keeps the numbering visible when it has gaps: elements 1 and 5 do not become
        // positions 0 and 1.
        for (const auto& entry : *elements) {
            const CDDElement& element = entry.element;
            Json out_ = Json::object();
            out_["index"] = entry.index;
            if (element.getDefinition()) out_["name"] = nameOf(*element.getDefinition());
            setText(out_, "description", element.getDescription());
            setText(out_, "help", element.getHelp());
            list.push_back(std::move(out_));
        }
        out["elements"] = std::move(list);
    }
}

// Writes straight into the item's own object, so "type" is a top-level key here; itemCodeName
// accepts it there as well as under "block".
void describeBlock(Json& out, const CDDBlock& b) {
    setEnum(out, "type", b.getType());
    setNumber(out, "number", b.getNumber());
    setEnum(out, "block_kind", b.getBlockKind());
}

}  // namespace

// Numbers without a case of their own, such as 3, 7, 8 and 11, give "unknown", so a new kind needs
// a line here.
std::string kindName(std::int32_t kind) {
    switch (kind) {
        case 0: return "variable";
        case 1: return "command";
        case 2: return "menu";
        case 4: return "method";
        case 5: return "refresh";
        case 6: return "unit";
        case 9: return "collection";
        case 10: return "item_array";
        case 12: return "block";
        default: return "unknown";
    }
}

// Decides by the last key and, where that is ambiguous, by the one before it. The path type, kind
// is a variable's type; transactions, request, kind is a data item's. Array elements add no key,
// so a number inside "qualifiers" still has that as its last key. An empty result makes the text
// view print the number bare.
std::string itemCodeName(const std::vector<std::string>& path, std::int64_t code) {
    if (path.empty()) return "";
    const std::string& key = path.back();
    const std::string parent = path.size() > 1 ? path[path.size() - 2] : "";
    // Returns the first name listed for the code, or "" when the code is not in the list.
    auto pick = [code](std::initializer_list<std::pair<std::int64_t, const char*>> names) -> std::string {
        for (const auto& [value, name] : names)
            if (value == code) return name;
        return "";
    };
    if (key == "kind" && parent == "type")
        return pick({{VariableTypeFloat, "float"},
                     {VariableTypeInteger, "integer"},
                     {VariableTypeUnsigned, "unsigned"},
                     {VariableTypeEnumerated, "enumerated"},
                     {VariableTypeBitEnumerated, "bit_enumerated"},
                     {VariableTypeString, "string"},
                     {VariableTypeTimeStamp, "time_stamp"}});
    if (key == "kind" && (parent == "request" || parent == "reply")) return pick({{DataItemReference, "reference"}});
    if (key == "operation") return pick({{OperationRead, "read"}, {OperationWrite, "write"}});
    if (key == "access") return pick({{AccessOnline, "online"}, {AccessOffline, "offline"}});
    // A path of one key is a block's own type, and the parent "block" is a command's block. A
    // variable's "type" is an object, so it never arrives here as a number.
    if (key == "type" && (path.size() == 1 || parent == "block"))
        return pick({{BlockTypePhysical, "physical"}, {BlockTypeFunction, "function"}});
    if (key == "block_kind") return pick({{BlockKindDefault, "default"}});
    if (key == "qualifiers") return pick({{QualificationReadOnly, "read_only"}, {QualificationHidden, "hidden"}});
    return "";
}

Json describeValue(const CDDCommonVariant& value) {
    using ValueKind = CDDCommonVariant::ValueKind;
    switch (value.kind()) {
        // An empty variant becomes JSON null rather than a missing key, so a value that is present
        // but empty can be told from one that was not set.
        case ValueKind::Empty: return Json();
        case ValueKind::Bool: return Json(value.getBool());
        case ValueKind::Int:
        // References to integers are read as integers, and floats below as doubles, so the JSON
        // does not show which of the two kinds the variant held.
        case ValueKind::IntRef: return Json(value.getInt());
        case ValueKind::Float:
        case ValueKind::Double: return Json(value.getDouble());
        case ValueKind::Text: return text(value.getString());
    }
    // Reached only for a kind outside the cases above, which then reads as null.
    return Json();
}

Json describeItem(const CDDObject& item) {
    // The definition is dereferenced at once, so the item must have one.
    const CDDDefinition& definition = *item.getcDefinition();
    Json out = Json::object();
    out["id"] = definition.getID();
    out["name"] = nameOf(definition);
    out["kind"] = kindName(static_cast<std::int32_t>(definition.getKind()));
    out["attributes_available"] = item.isAttributesAvailable();
    // The object's class, not the kind number in its definition, selects what is described. The
    // tests are independent: an object that matches none keeps just the common keys, and one that
    // matched two would get the keys of both, the later call replacing equal ones.
    if (const auto* v = dynamic_cast<const CDDVariable*>(&item)) describeVariable(out, *v);
    if (const auto* c = dynamic_cast<const CDDCommand*>(&item)) describeCommand(out, *c);
    if (const auto* m = dynamic_cast<const CDDMenu*>(&item)) describeMenu(out, *m);
    if (const auto* m = dynamic_cast<const CDDMethod*>(&item)) describeMethod(out, *m);
    if (const auto* r = dynamic_cast<const CDDRefresh*>(&item)) {
        setNames(out, "reread", r->getReread());
        setNames(out, "changed", r->getChanged());
    }
    if (const auto* u = dynamic_cast<const CDDUnit*>(&item)) {
        // The unit item is given by name and left out when it is not set.
        if (u->getUnit()) out["unit"] = nameOf(*u->getUnit());
        setNames(out, "reread", u->getReread());
    }
    if (const auto* c = dynamic_cast<const CDDCollection*>(&item)) describeCollection(out, *c);
    if (const auto* a = dynamic_cast<const CDDItemArray*>(&item)) describeItemArray(out, *a);
    if (const auto* b = dynamic_cast<const CDDBlock*>(&item)) describeBlock(out, *b);
    return out;
}
