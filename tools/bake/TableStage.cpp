/*
 * Turns the game's YAML tables into the bytes that it loads, and gathers what is wrong with them.
 * Sources are matched to tables by file name, and each row is encoded against a description of its
 * fields. The checker then decodes those bytes again and tests the rows against one another and
 * against the sprites. A decoded row and its YAML node share an index, which gives a late fault
 * its line. Faults of every step go into one list, and tables are handed out only when that list
 * is empty.
 */
#include "bake/TableStage.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <set>

#include "bake/TableWriter.h"
#include "bake/Yaml.h"
#include "game/config/AssetPath.h"
#include "game/config/tables/ExternalTypeUtil.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/config/tables/Tables.h"
#include "game/data/CharacterConfig.h"

namespace Bake {

namespace {

using Code::PropItemSprites;

constexpr std::array<std::string_view, 6> tableNames = {"tbdialogueconfig", "tbstoryconfig", "tbactorinfo",
                                                        "tbguestinfo",      "tbpropinfo",    "tbroomsinfo"};

// The form of the rows, field by field in file order.

enum class CellKind { Int, Bool, String, Color, Type, List, Map, Record };

// Declared ahead because a cell holds fields and a field holds a cell.
struct Field;

// The form of one value, as a tree. Which members count depends on Kind: a list has one part, a
// map has two, a record has fields and a name, and the other kinds use none of these.
struct Cell {
    CellKind Kind = CellKind::Int;
    /// A list's element; a map's key and value.
    std::vector<Cell> Parts;
    /// A record's fields.
    std::vector<Field> Fields;
    /// How messages call a record.
    std::string_view Name;
};

struct Field {
    std::string_view Name;
    Cell Type;
    /// The row's key: it must be given.
    bool IsKey = false;
};

Cell Of(CellKind kind) {
    return {.Kind = kind};
}
Cell ListOf(Cell element) {
    return {.Kind = CellKind::List, .Parts = {std::move(element)}};
}
Cell MapOf(Cell key, Cell value) {
    return {.Kind = CellKind::Map, .Parts = {std::move(key), std::move(value)}};
}
Cell RecordOf(std::string_view name, std::vector<Field> fields) {
    return {.Kind = CellKind::Record, .Fields = std::move(fields), .Name = name};
}

// The order of the fields here is the order of their bytes: Encoder::Record follows it and writes
// no names, so moving a field changes the file's layout. The map is built on first use and lives
// on, so the references returned stay valid. An unknown table throws.
const Cell& RowOf(std::string_view table) {
    static const std::map<std::string_view, Cell> rows = [] {
        const Cell Int = Of(CellKind::Int), Bool = Of(CellKind::Bool), String = Of(CellKind::String);
        std::map<std::string_view, Cell> all;
        all["tbdialogueconfig"] =
            RecordOf("chat line", {{"Id", Int, true}, {"Self", Bool}, {"Path", String}, {"Content", ListOf(String)}});
        all["tbstoryconfig"] =
            RecordOf("story line", {{"Id", Int, true}, {"Self", Bool}, {"Content", String}, {"Background", String}});
        all["tbactorinfo"] = RecordOf("title", {{"Level", Int, true}, {"Title", String}, {"ReqExp", Int}});
        all["tbguestinfo"] = RecordOf(
            "guest", {{"Id", Int, true},
                      {"NextUnlockId", Int},
                      {"LevelTheme", String},
                      {"LevelStory", String},
                      {"LevelColor", Of(CellKind::Color)},
                      {"GGroup", String},
                      {"GIndex", Int},
                      {"UGroup", String},
                      {"Name", String},
                      {"Level", Int},
                      {"DialogueMain", Bool},
                      {"Icon", String},
                      {"Desc", String},
                      {"FullStepList", ListOf(RecordOf("stage", {{"HalfStepList", ListOf(Int)}, {"Reward", Int}}))}});
        all["tbpropinfo"] = RecordOf("prop", {{"Id", Int, true},
                                              {"Name", String},
                                              {"Desc", String},
                                              {"Icon", String},
                                              {"Type", Of(CellKind::Type)},
                                              {"Back", Bool},
                                              {"Unlock", MapOf(Int, Bool)},
                                              {"Price", MapOf(Int, Int)},
                                              {"Shop", Bool},
                                              {"UCount", MapOf(String, ListOf(Int))},
                                              {"GIndex", MapOf(String, Bool)},
                                              {"Random", Bool},
                                              {"Item", Int},
                                              {"Path", ListOf(String)}});
        all["tbroomsinfo"] =
            RecordOf("room", {{"Id", Int, true},
                              {"Name", String},
                              {"Desc", String},
                              {"IconPrefix", String},
                              {"ItemPrefix", String},
                              {"Item", ListOf(RecordOf("item", {{"Id", Int}, {"State", Bool}, {"Price", Int}}))},
                              {"ResExp", Int}});
        return all;
    }();
    return rows.at(table);
}

// Empty when the key is missing, which a key written with a null value is not: Encoder::Record
// needs that difference for its key fields.
std::optional<YAML::Node> Find(const YAML::Node& map, std::string_view key) {
    for (const auto& entry : map) {
        if (entry.first.IsScalar() && entry.first.Scalar() == key) return entry.second;
    }
    return std::nullopt;
}

/// The node of a field, for messages; the row itself where the field is not written.
YAML::Node At(const YAML::Node& row, std::string_view field) {
    return Find(row, field).value_or(row);
}

// True for a value left blank as well as for one that is missing, so both end up as the default of
// their kind.
bool IsEmpty(const YAML::Node& node) {
    return !node.IsDefined() || node.IsNull();
}

// YAML to bytes. A fault throws "file:line: reason".

class Encoder {
public:
    // Keeps a reference to the file name, which has to outlive the encoder.
    explicit Encoder(const std::string& file) : _file(file) {}

    // Writes one value and calls itself for the parts of lists and maps. `what` is passed down
    // unchanged, so a bad element is reported under its field's name but at the element's own
    // line. An empty value becomes 0, false, an empty text or a count of 0, depending on its kind;
    // a Type or a record does not accept one.
    void Value(const YAML::Node& node, const Cell& cell, std::string_view what, TableWriter& out) const {
        switch (cell.Kind) {
            case CellKind::Int:
                out.Int(Whole(node, what));
                break;
            case CellKind::Bool:
                out.Bool(Flag(node, what));
                break;
            case CellKind::String:
                out.String(Text(node, what));
                break;
            case CellKind::Color: {
                const std::string text = Text(node, what);
                // Parsed only to find out whether it is a colour. What gets written is the text
                // itself.
                try {
                    Code::ExternalTypeUtil::NewColor(text);
                } catch (const std::exception& failure) {
                    Fail(_file, node, "{}: {}", what, failure.what());
                }
                out.String(text);
                break;
            }
            case CellKind::Type: {
                const std::string text = Text(node, what);
                // Text() gives an empty string for a missing field, so this also makes a Type
                // compulsory although it is not the key.
                if (text.empty()) Fail(_file, node, "{} names no class", what);
                if (!Code::ExternalTypeUtil::NewType(text)) {
                    Fail(_file, node, "{}: there is no class '{}' (a class is named in full, as 'Code.Fsm_Hair')", what,
                         text);
                }
                out.String(text);
                break;
            }
            case CellKind::List:
                if (IsEmpty(node)) {
                    out.Count(0);
                } else {
                    if (!node.IsSequence()) Fail(_file, node, "{} is a list", what);
                    // The count goes ahead of the elements, as it does for maps and for the rows
                    // of a table.
                    out.Count(node.size());
                    for (const YAML::Node& element : node) Value(element, cell.Parts[0], what, out);
                }
                break;
            case CellKind::Map:
                if (IsEmpty(node)) {
                    out.Count(0);
                } else {
                    if (!node.IsMap()) Fail(_file, node, "{} is a map", what);
                    out.Count(node.size());
                    // Keys are compared by their encoded bytes and not by their YAML text, so two
                    // spellings of the same value count as a repeat.
                    std::set<Engine::Bytes> keys;
                    for (const auto& entry : node) {
                        // The key goes into a writer of its own first, because its bytes are
                        // needed for the comparison before they join the output.
                        TableWriter key;
                        Value(entry.first, cell.Parts[0], what, key);
                        if (!keys.insert(key.Bytes()).second) {
                            Fail(_file, entry.first, "{}: the key {} is given twice", what, entry.first.Scalar());
                        }
                        out.Append(key);
                        Value(entry.second, cell.Parts[1], what, out);
                    }
                }
                break;
            case CellKind::Record:
                Record(node, cell, out);
                break;
        }
    }

    // Works in two passes. The first goes through what the YAML holds and refuses repeated and
    // unknown names, so that a misspelt field is not silently replaced by its default. The second
    // goes through the form, so the bytes come out in its order whatever order the YAML uses.
    void Record(const YAML::Node& node, const Cell& cell, TableWriter& out) const {
        if (!node.IsMap()) Fail(_file, node, "a {} is a map of its fields", cell.Name);
        std::set<std::string> seen;
        for (const auto& entry : node) {
            const std::string key = ScalarText(entry.first, _file, "a field's name");
            if (!seen.insert(key).second) Fail(_file, entry.first, "the field '{}' is given twice", key);
            bool known = false;
            for (const Field& field : cell.Fields) known = known || field.Name == key;
            if (!known) Fail(_file, entry.first, "a {} has no field '{}'", cell.Name, key);
        }
        for (const Field& field : cell.Fields) {
            const std::optional<YAML::Node> value = Find(node, field.Name);
            if (!value && field.IsKey) Fail(_file, node, "a {} needs its {}", cell.Name, field.Name);
            // A field that is not written is encoded from a null node: a title given as {Level: 3}
            // becomes 3, an empty text and 0. Nothing in the bytes tells this from a default that
            // was written out.
            Value(value.value_or(YAML::Node()), field.Type, field.Name, out);
        }
    }

private:
    std::int32_t Whole(const YAML::Node& node, std::string_view what) const {
        if (IsEmpty(node)) return 0;
        // A list or a map becomes a null Json, which fails the test below and gets the same
        // message as a wrong scalar.
        const Engine::Json value = node.IsScalar() ? YamlToJson(node, _file) : Engine::Json();
        // Compared at 64 bits, before the cast: 3000000000 is refused here instead of wrapping
        // round to a negative number.
        if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
            value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
            Fail(_file, node, "{} is a whole number of 32 bits", what);
        }
        return static_cast<std::int32_t>(value.get<std::int64_t>());
    }

    bool Flag(const YAML::Node& node, std::string_view what) const {
        if (IsEmpty(node)) return false;
        const Engine::Json value = node.IsScalar() ? YamlToJson(node, _file) : Engine::Json();
        if (!value.is_boolean()) Fail(_file, node, "{} is true or false", what);
        return value.get<bool>();
    }

    // Takes the scalar as it is written, so an unquoted 12 is the text "12".
    std::string Text(const YAML::Node& node, std::string_view what) const {
        if (IsEmpty(node)) return {};
        if (!node.IsScalar()) Fail(_file, node, "{} is a text", what);
        return node.Scalar();
    }

    const std::string& _file;
};

/// One table as read from its source: each row that could be written, with its node for messages.
struct Encoded {
    std::string File;
    /// The list of rows, for messages about the table as a whole.
    YAML::Node Root;
    // `Rows` and `RowBytes` grow together, and a row that fails is in neither. So position i means
    // the same row in both, and in the decoded table too, but it need not be the row's position in
    // the YAML.
    std::vector<YAML::Node> Rows;
    std::vector<TableWriter> RowBytes;
    /// False when a row or the file itself is at fault: the checks that need the table are left out.
    bool IsOk = true;

    // The number of rows, then the rows one after another. It leaves the table as it was, since it
    // is called twice: for the checks and for the result.
    Engine::Bytes Bytes() const {
        TableWriter out;
        out.Count(RowBytes.size());
        for (const TableWriter& row : RowBytes) out.Append(row);
        return out.Take();
    }
};

// Catches faults at two levels: one in a row skips that row and goes on, so that a single bake
// reports them all, while one in the file ends the table. Both clear IsOk and leave in place the
// rows already encoded.
Encoded Encode(const TableSource& source, std::string_view name, std::vector<std::string>& errors) {
    Encoded table{.File = source.File};
    try {
        const YAML::Node root = ParseYaml(source.Text, source.File);
        table.Root = root;
        // An empty file is a proper table without rows, so IsOk stays true.
        if (IsEmpty(root)) return table;
        if (!root.IsSequence()) Fail(source.File, root, "a table is a list of rows");
        const Encoder encoder(source.File);
        for (const YAML::Node& row : root) {
            try {
                // A writer for each row, so that the half-written bytes of a row that throws are
                // dropped with it.
                TableWriter out;
                encoder.Record(row, RowOf(name), out);
                table.Rows.push_back(row);
                table.RowBytes.push_back(std::move(out));
            } catch (const std::exception& failure) {
                errors.push_back(failure.what());
                table.IsOk = false;
            }
        }
    } catch (const std::exception& failure) {
        errors.push_back(failure.what());
        table.IsOk = false;
    }
    return table;
}

// What the game cannot play, checked on the rows as the game reads them.

/// The number of items that a guest is shown of a prop.
int ItemCount(const Code::GuestInfo& guest, const Code::PropInfo& prop) {
    // The first number for the guest's group decides; without one, all the items of Unlock are
    // shown. With six items in Unlock and a UCount of {A: [4]}, a guest of the group A is shown 4
    // and any other guest 6.
    const auto count = prop.UCount.find(guest.UGroup);
    if (count != prop.UCount.end() && !count->second.empty()) return count->second.front();
    return static_cast<int>(prop.Unlock.size());
}

// Keeps a message short: six names come out as the first four, separated by commas, and then " and
// 2 more".
std::string Listed(const std::vector<std::string>& names) {
    constexpr std::size_t shown = 4;
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < shown; ++i) text += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > shown) text += fmt::format(" and {} more", names.size() - shown);
    return text;
}

template <class Row>
struct Decoded {
    // Points into the map of encoded tables, which has to outlive this.
    const Encoded* Source = nullptr;
    std::vector<std::shared_ptr<const Row>> Rows;
    /// Key → position in `Rows`.
    std::map<int, std::size_t> ByKey;

    bool IsOk() const { return Source->IsOk; }
    const YAML::Node& Node(std::size_t i) const { return Source->Rows[i]; }
    // Null when no row has the key. When the table's IsOk() is false, that may merely mean that
    // the row could not be encoded, so callers have to look at both before they call a row
    // missing.
    const Row* Find(int key) const {
        const auto found = ByKey.find(key);
        return found == ByKey.end() ? nullptr : Rows[found->second].get();
    }
};

// Decodes the six tables when it is built and checks them in Run(), which is meant to be called
// once because the uses collected from the guests are not cleared. Faults are added to the
// caller's list and do not stop the checks. Tables with bad rows are still checked for the rows
// that they do have.
class Checker {
public:
    Checker(const std::map<std::string_view, Encoded>& tables, const std::function<bool(const std::string&)>& isSprite,
            std::vector<std::string>& errors)
        : _isSprite(isSprite), _errors(errors) {
        // Chat lines and story lines are given no key, so rows may share an Id: a chat line's Id
        // is that of its guest, and a guest can have many lines.
        Decode(tables.at("tbdialogueconfig"), "tbdialogueconfig", _dialogues, nullptr);
        Decode(tables.at("tbstoryconfig"), "tbstoryconfig", _stories, nullptr);
        Decode(tables.at("tbactorinfo"), "tbactorinfo", _titles, &Code::ActorInfo::Level);
        Decode(tables.at("tbguestinfo"), "tbguestinfo", _guests, &Code::GuestInfo::Id);
        Decode(tables.at("tbpropinfo"), "tbpropinfo", _props, &Code::PropInfo::Id);
        Decode(tables.at("tbroomsinfo"), "tbroomsinfo", _rooms, &Code::RoomsInfo::Id);
    }

    // CheckGuests() has to come before CheckProps(), which works through the uses that the first
    // collects.
    void Run() {
        CheckTitles();
        CheckGuests();
        CheckProps();
        CheckRooms();
        CheckChats();
        CheckStories();
    }

private:
    // Reads the rows back from their bytes and, when a key is given, indexes them by it. `key` is
    // a pointer to the member that holds the key, or nullptr for a table whose keys may repeat.
    template <class Row, class Key>
    void Decode(const Encoded& source, std::string_view name, Decoded<Row>& decoded, Key key) {
        decoded.Source = &source;
        Code::ByteBuf buf(source.Bytes());
        decoded.Rows = Code::Detail::ReadRows<Row>(buf, name);
        // Decided at compile time, since `.*key` would not compile with a nullptr.
        if constexpr (!std::is_same_v<Key, std::nullptr_t>) {
            const std::string_view field = std::is_same_v<Row, Code::ActorInfo> ? "Level" : "Id";
            for (std::size_t i = 0; i < decoded.Rows.size(); ++i) {
                const int value = (*decoded.Rows[i]).*key;
                // The first row with a key keeps it. A later one is reported together with the
                // place of the first, and Find() goes on giving the first.
                const auto [at, isNew] = decoded.ByKey.try_emplace(value, i);
                if (!isNew) {
                    Fault(decoded, i, field, "the {} {} is taken already, by the row at {}", field, value,
                          Origin(source.File, At(source.Rows[at->second], field)));
                }
            }
        }
    }

    // Points at the field's value, or at the whole row when the field is not written, as with a
    // default that turns out not to be allowed.
    template <class Row, class... Args>
    void Fault(const Decoded<Row>& table, std::size_t row, std::string_view field, fmt::format_string<Args...> format,
               Args&&... args) {
        FaultAt(table.Source->File, At(table.Node(row), field), format, std::forward<Args>(args)...);
    }

    template <class... Args>
    void FaultAt(const std::string& file, const YAML::Node& node, fmt::format_string<Args...> format, Args&&... args) {
        _errors.push_back(Origin(file, node) + ": " + fmt::format(format, std::forward<Args>(args)...));
    }

    // Puts the "Image_" in front itself, so callers pass the name without it and add it only to
    // their messages.
    bool IsSprite(const std::string& name) const { return _isSprite("Image_" + name); }

    /// An address that may be empty, and must be a sprite when it is not.
    template <class Row>
    void OptionalSprite(const Decoded<Row>& table, std::size_t row, std::string_view field, const std::string& name) {
        if (!name.empty() && !IsSprite(name)) {
            Fault(table, row, field, "there is no sprite 'Image_{}' for {}", name, field);
        }
    }

    /// A fault of the table as a whole: at its list of rows, or its first line when it holds nothing at all.
    template <class Row, class... Args>
    void TableFault(const Decoded<Row>& table, fmt::format_string<Args...> format, Args&&... args) {
        const std::string& file = table.Source->File;
        const YAML::Node& root = table.Source->Root;
        // A file without content has no node with a position, so the message falls back to the
        // first line.
        const std::string origin = root.Mark().is_null() ? file + ":1" : Origin(file, root);
        _errors.push_back(origin + ": " + fmt::format(format, std::forward<Args>(args)...));
    }

    void CheckTitles() {
        // When rows have failed, an empty list does not show that the file has no titles, so this
        // is left out.
        if (_titles.IsOk() && _titles.Rows.empty()) {
            TableFault(_titles, "there are no titles: the player starts at the first, so the table needs one");
        }
        for (std::size_t i = 0; i < _titles.Rows.size(); ++i) {
            const Code::ActorInfo& title = *_titles.Rows[i];
            // A row that could not be read would shift the count.
            if (_titles.IsOk() && title.Level != static_cast<int>(i) + 1) {
                Fault(_titles, i, "Level",
                      "the title '{}' has the level {}: titles run 1, 2, 3 … in order, so it is {}", title.Title,
                      title.Level, i + 1);
            }
            if (title.ReqExp <= 0) {
                Fault(_titles, i, "ReqExp", "the title '{}' needs a positive ReqExp, the experience that leaves it",
                      title.Title);
            }
        }
    }

    // One step of one guest. The pointers lead into rows that `_guests` and `_props` keep alive,
    // and the node is the entry in HalfStepList, so that a missing sprite is reported where the
    // guest asks for the prop.
    struct Use {
        const Code::GuestInfo* Guest;
        const Code::PropInfo* Prop;
        YAML::Node Node;
    };

    void CheckGuests() {
        for (std::size_t i = 0; i < _guests.Rows.size(); ++i) {
            const Code::GuestInfo& guest = *_guests.Rows[i];
            if (guest.Id < 1) Fault(_guests, i, "Id", "a guest's Id is 1 or more, not {}", guest.Id);
            if (guest.NextUnlockId != 0) {
                // The guest 4 may name 5, or 0 to end the chain. Whether the next guest exists is
                // asked only once the number is right, so one mistake gives one message.
                if (guest.NextUnlockId != guest.Id + 1) {
                    Fault(_guests, i, "NextUnlockId",
                          "the guest {} unlocks the guest {}: a chain of guests runs through consecutive ids, so "
                          "NextUnlockId is {}, or 0 where the chain ends",
                          guest.Id, guest.NextUnlockId, guest.Id + 1);
                } else if (!_guests.Find(guest.NextUnlockId)) {
                    Fault(_guests, i, "NextUnlockId",
                          "the guest {} unlocks the guest {}, which the table does not have", guest.Id,
                          guest.NextUnlockId);
                }
            }
            OptionalSprite(_guests, i, "LevelStory", guest.LevelStory);
            CheckStages(i, guest);
        }
        CheckGuestsInPlay();
    }

    /// The game starts with the first guest in play, whichever way the feature `GuestOlder` is set.
    void CheckGuestsInPlay() {
        // A row that failed could be the very guest that is in play, so nothing is concluded from
        // a damaged table.
        if (!_guests.IsOk() || _guests.Rows.empty()) return;
        // Both settings are tried, because a table can work with one and leave the game without a
        // guest under the other.
        for (const bool guestOlder : {false, true}) {
            const bool anyInPlay = std::ranges::any_of(_guests.Rows, [guestOlder](const auto& guest) {
                return Code::CharacterConfig::IsInPlay(*guest, guestOlder);
            });
            if (anyInPlay) continue;
            if (guestOlder) {
                TableFault(_guests,
                           "with the feature GuestOlder no guest is in play: it leaves out the guests "
                           "without a GGroup, and every guest has none");
            } else {
                TableFault(_guests,
                           "without the feature GuestOlder no guest is in play: it leaves out the group "
                           "'{}', and every guest is of it",
                           Code::CharacterConfig::NewerGroup);
            }
        }
    }

    // Checks the steps of one guest and collects those that can be played into `_uses`. The
    // decoded lists and the YAML lists are walked side by side by the same index, which holds
    // because lists are encoded one element for one.
    void CheckStages(std::size_t row, const Code::GuestInfo& guest) {
        if (guest.FullStepList.empty()) {
            Fault(_guests, row, "FullStepList", "the guest {} has no stages (FullStepList)", guest.Id);
            return;
        }
        const YAML::Node stages = At(_guests.Node(row), "FullStepList");
        // Class → the first prop that used it. It spans all the stages of the guest, so a class
        // repeated in a later stage is found too.
        std::map<const Engine::TypeInfo*, int> classes;
        for (std::size_t s = 0; s < guest.FullStepList.size(); ++s) {
            const YAML::Node stage = stages[s];
            const std::vector<int>& steps = guest.FullStepList[s].HalfStepList;
            if (steps.empty()) {
                FaultAt(_guests.Source->File, At(stage, "HalfStepList"), "stage {} of the guest {} has no steps", s + 1,
                        guest.Id);
                // Goes on with the next stage, since the others can still be checked.
                continue;
            }
            const YAML::Node entries = At(stage, "HalfStepList");
            for (std::size_t k = 0; k < steps.size(); ++k) {
                const YAML::Node entry = entries[k];
                const Code::PropInfo* prop = _props.Find(steps[k]);
                if (!prop) {
                    // With a damaged prop table the prop may be one of the rows that failed, and
                    // its own fault is reported already. The step is skipped either way, as there
                    // is nothing to check it against.
                    if (_props.IsOk()) {
                        FaultAt(_guests.Source->File, entry,
                                "the guest {} plays the prop {}, which the prop table "
                                "does not have",
                                guest.Id, steps[k]);
                    }
                    continue;
                }
                // This also catches the same prop given twice, as its class then repeats. The
                // second step is not added to the uses, so its sprites are not reported again.
                const auto [first, isNew] = classes.try_emplace(prop->Type, prop->Id);
                if (!isNew) {
                    FaultAt(_guests.Source->File, entry,
                            "the guest {} plays the class {} twice (props {} and {}): a visit runs one step of "
                            "each class",
                            guest.Id, prop->Type ? prop->Type->Name : "(none)", first->second, prop->Id);
                    continue;
                }
                _uses.push_back({&guest, prop, entry});
            }
        }
    }

    // First the props by themselves, whether or not a guest plays them, then each collected use,
    // because some sprite names depend on both the guest and the prop.
    void CheckProps() {
        for (std::size_t i = 0; i < _props.Rows.size(); ++i) {
            const Code::PropInfo& prop = *_props.Rows[i];
            if (prop.Icon.empty()) {
                Fault(_props, i, "Icon", "the prop {} has no Icon, which the step bar shows", prop.Id);
            } else {
                OptionalSprite(_props, i, "Icon", prop.Icon);
            }
            CheckItems(i, prop);
        }
        for (const Use& use : _uses) CheckSpritesOnGuest(use);
    }

    // Checks that Unlock, Price and UCount agree with one another, then the icons that depend on
    // the prop alone. Unlock is the measure for the rest: its size is the number of items.
    void CheckItems(std::size_t row, const Code::PropInfo& prop) {
        int number = 0;
        bool anyFree = false;
        for (const auto& [item, isFree] : prop.Unlock) {
            // A walk that meets the items 0, 1 and 3 stops at entry 2, which is the item 3. The
            // later checks are left out then, since they take the size of Unlock as the range of
            // its item numbers.
            if (item != number) {
                Fault(_props, row, "Unlock",
                      "the prop {}: Unlock numbers the items 0, 1, 2 … in order, and its entry {} is the item {}",
                      prop.Id, number, item);
                return;
            }
            anyFree = anyFree || isFree;
            ++number;
        }
        // An empty Unlock is a step without items; a list of items needs one to start with.
        if (!prop.Unlock.empty() && !anyFree) {
            Fault(_props, row, "Unlock", "the prop {} has no free item: Unlock holds no true", prop.Id);
        }
        for (const auto& [item, price] : prop.Price) {
            if (!prop.Unlock.contains(item)) {
                Fault(_props, row, "Price", "the prop {} prices the item {}, which has no unlock flag in Unlock",
                      prop.Id, item);
            }
        }
        // Only the first number of a group is looked at, the one that ItemCount() uses. It may run
        // from 0 to the number of items in Unlock.
        for (const auto& [group, counts] : prop.UCount) {
            if (counts.empty()) {
                Fault(_props, row, "UCount", "the prop {}: UCount gives the group '{}' no number of items", prop.Id,
                      group);
            } else if (counts.front() < 0 || counts.front() > static_cast<int>(prop.Unlock.size())) {
                Fault(_props, row, "UCount",
                      "the prop {} shows {} items to the group '{}', and Unlock flags {}: every item needs an unlock "
                      "flag",
                      prop.Id, counts.front(), group, prop.Unlock.size());
            }
        }
        // A class may declare which sprites its items need. Null means that it declares nothing,
        // or that the prop has no class.
        const PropItemSprites* declared = prop.Type ? prop.Type->FindAttribute<PropItemSprites>() : nullptr;
        // Icons that belong to the prop and not to a guest are checked here, once; those of a
        // guest are left to CheckSpritesOnGuest().
        if (declared && declared->Icons == PropItemSprites::ItemIcons::PerProp) {
            if (prop.UCount.empty()) {
                Fault(_props, row, "UCount",
                      "the prop {}: the icons of {} follow the first group of UCount, and it "
                      "has none",
                      prop.Id, prop.Type->Name);
                // Without a group there is no name to build, and begin() below would have nothing
                // to point at.
                return;
            }
            std::vector<std::string> missing;
            // For a first group "A" and a prop named "Hair" the item 0 needs the sprite
            // "Image_A_Hair_0".
            const std::string prefix = prop.UCount.begin()->first + "_" + prop.Name + "_";
            for (std::size_t item = 0; item < prop.Unlock.size(); ++item) {
                if (!IsSprite(prefix + std::to_string(item)))
                    missing.push_back("Image_" + prefix + std::to_string(item));
            }
            if (!missing.empty()) {
                Fault(_props, row, "Name", "the prop {} needs item icons that do not exist: {}", prop.Id,
                      Listed(missing));
            }
        }
    }

    // Builds the sprite names for the items that this guest is shown of the prop, and reports the
    // missing ones in one message at the guest's step.
    void CheckSpritesOnGuest(const Use& use) {
        const Code::GuestInfo& guest = *use.Guest;
        const Code::PropInfo& prop = *use.Prop;
        const PropItemSprites* declared = prop.Type ? prop.Type->FindAttribute<PropItemSprites>() : nullptr;
        // A class without a declaration gets icons per guest by default and is asked for no other
        // sprites.
        const auto icons = declared ? declared->Icons : PropItemSprites::ItemIcons::PerGuest;
        const int count = ItemCount(guest, prop);
        std::vector<std::string> missing;
        for (int item = 0; item < count; ++item) {
            if (icons == PropItemSprites::ItemIcons::PerGuest) {
                const std::string icon = Code::AssetPath::GetPropIconPath(guest, prop.Name) + std::to_string(item);
                if (!IsSprite(icon)) missing.push_back("Image_" + icon);
            }
            // The declared prefixes are checked for both kinds of icons, so a class with icons per
            // prop can still miss sprites here.
            if (!declared) continue;
            for (const std::string& prefix : declared->Prefixes) {
                const std::string sprite = Code::AssetPath::GetPropItemPath(&guest, &prop, prefix, item);
                if (!IsSprite(sprite)) missing.push_back("Image_" + sprite);
            }
        }
        if (!missing.empty()) {
            FaultAt(_guests.Source->File, use.Node,
                    "the guest {} plays the prop {} ({}), whose items need sprites "
                    "that do not exist: {}",
                    guest.Id, prop.Id, prop.Name, Listed(missing));
        }
    }

    // Gathers the missing sprites of a room, its own two icons and two for each item, into a
    // single message. It stands at the room's Id because the names come from several fields.
    void CheckRooms() {
        for (std::size_t i = 0; i < _rooms.Rows.size(); ++i) {
            const Code::RoomsInfo& room = *_rooms.Rows[i];
            std::vector<std::string> missing;
            for (const std::string prefix : {"Rooms_IconBack_", "Rooms_IconMark_"}) {
                if (!IsSprite(prefix + std::to_string(room.Id)))
                    missing.push_back("Image_" + prefix + std::to_string(room.Id));
            }
            for (std::size_t n = 0; n < room.Item.size(); ++n) {
                // A wrong Id is reported by itself. The sprites below are named by the position n,
                // so it does not bring a list of missing sprites with it.
                if (room.Item[n].Id != static_cast<int>(n)) {
                    FaultAt(_rooms.Source->File, At(At(_rooms.Node(i), "Item")[n], "Id"),
                            "the room {}: its items are numbered 0, 1, 2 … in order, and the item at position {} has "
                            "the Id {}",
                            room.Id, n, room.Item[n].Id);
                }
                for (const std::string& prefix : {room.IconPrefix, room.ItemPrefix}) {
                    if (!IsSprite(prefix + std::to_string(n))) missing.push_back("Image_" + prefix + std::to_string(n));
                }
            }
            if (!missing.empty()) {
                Fault(_rooms, i, "Id", "the room {} needs sprites that do not exist: {}", room.Id, Listed(missing));
            }
        }
    }

    void CheckChats() {
        for (std::size_t i = 0; i < _dialogues.Rows.size(); ++i) {
            const Code::DialogueConfig& line = *_dialogues.Rows[i];
            // Asked only of a guest table that was read in full; otherwise the lines of a guest
            // whose row failed would all be reported as well.
            if (_guests.IsOk() && !_guests.Find(line.Id)) {
                Fault(_dialogues, i, "Id", "the chat line belongs to the guest {}, which the guest table does not have",
                      line.Id);
            }
            OptionalSprite(_dialogues, i, "Path", line.Path);
        }
    }

    void CheckStories() {
        for (std::size_t i = 0; i < _stories.Rows.size(); ++i) {
            OptionalSprite(_stories, i, "Background", _stories.Rows[i]->Background);
        }
    }

    // This and the list of errors belong to the caller and have to outlive the checker.
    const std::function<bool(const std::string&)>& _isSprite;
    std::vector<std::string>& _errors;
    Decoded<Code::DialogueConfig> _dialogues;
    Decoded<Code::StoryConfig> _stories;
    Decoded<Code::ActorInfo> _titles;
    Decoded<Code::GuestInfo> _guests;
    Decoded<Code::PropInfo> _props;
    Decoded<Code::RoomsInfo> _rooms;
    /// Each prop that a guest plays, once per guest.
    std::vector<Use> _uses;
};

}  // namespace

// A view of a constant with static storage, so it stays valid for the whole run.
std::span<const std::string_view> TableNames() {
    return tableNames;
}

// Works in three steps: match the sources to the tables, encode them, check them. Faults in the
// matching end the bake, while faults in the encoding do not keep the checks from running, so that
// both kinds are reported together.
BakedTables BakeTables(const std::vector<TableSource>& sources,
                       const std::function<bool(const std::string& address)>& isSprite) {
    BakedTables result;
    std::map<std::string_view, const TableSource*> byName;
    for (const TableSource& source : sources) {
        // The file name without folder and extension decides the table: "tables/tbguestinfo.yaml"
        // is "tbguestinfo".
        const std::string stem = Engine::Path(source.File).stem().string();
        // The map's key is taken from this array and not from `stem`, which is gone after each
        // round while the map holds just a view.
        const auto name = std::ranges::find(tableNames, stem);
        if (name == tableNames.end()) {
            result.Errors.push_back(fmt::format("{}: '{}' is not a table of the game; the tables are {}", source.File,
                                                stem, fmt::join(tableNames, ", ")));
        } else if (const auto [at, isNew] = byName.try_emplace(*name, &source); !isNew) {
            result.Errors.push_back(
                fmt::format("{}: the table {} is given already, by {}", source.File, stem, at->second->File));
        }
    }
    for (std::string_view name : tableNames) {
        if (!byName.contains(name)) {
            result.Errors.push_back(fmt::format("tables/{}.yaml: the table is missing; the game loads all six", name));
        }
    }
    // The checker looks up all six tables by name and would throw on a missing one, so it must not
    // be reached without them.
    if (!result.Errors.empty()) return result;

    std::map<std::string_view, Encoded> encoded;
    // The map is filled completely before the checker is made, as the checker keeps pointers to
    // its entries.
    for (const auto& [name, source] : byName) encoded[name] = Encode(*source, name, result.Errors);
    Checker(encoded, isSprite, result.Errors).Run();
    // All or nothing: one fault in one table holds back the bytes of all six, because the tables
    // refer to one another.
    if (result.Errors.empty()) {
        for (const auto& [name, table] : encoded) result.Tables[std::string(name)] = table.Bytes();
    }
    return result;
}

}  // namespace Bake
