// The registry of variables, and the one form of calculator code that the modules use: a single read.
#include "host/variables.h"

#include <cstdio>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "host/aircraft.h"
#include "host/system.h"
#include "host/world.h"

namespace corvane::host {
namespace {

// Keeps two kinds of variables and evaluates calculator code. Named variables hold a number and
// are reached by an id, while published ones are addresses that are written into each ModuleVar
// bound to the name. Calculator code is parsed once per text and then reads a named variable or
// the aircraft. The transparent hash lets the maps be searched with a string_view without building
// a string.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

template <typename T>
using ByName = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

struct Publication {
    // Null while modules have bound the name but nobody has published it.
    void* address = nullptr;
    std::vector<ModuleVar*> bound;
};

// "(A:NAME:index,unit)" or "(L:name,unit)", in upper case.
struct CalculatorRead {
    // Stays 0 for code that could not be parsed, which makes evaluate fail.
    char kind = 0;
    std::string name, unit;
    int index = 0;
    bool complained = false;
};

// An id is the position plus 1, so 0 can mean not found and no element may be removed. Adding at
// the end of a deque leaves pointers from find_named valid.
std::deque<NamedVariable> variables;
ByName<uint32_t> ids;  // under the upper-case name, and under each spelling seen
ByName<Publication> publications;
ByName<CalculatorRead> calculator_reads;

uint32_t find_id(std::string_view name) {
    if (const auto found = ids.find(name); found != ids.end()) return found->second;
    const auto found = ids.find(to_upper(name));
    if (found == ids.end()) return 0;
    // Copied before the insertion, which may rehash the map and invalidate the iterator.
    const uint32_t id = found->second;
    ids.emplace(name, id);
    return id;
}

CalculatorRead parse_read(std::string_view code) {
    const std::string upper = to_upper(trim(code));
    CalculatorRead read;
    if (!upper.starts_with('(') || !upper.ends_with(')') || char_at(upper, 2) != ':') return read;
    // Drops three characters in front and one behind: (L:X,NUMBER) has 12, and the 8 from the
    // fourth on are X,NUMBER. The checks above ensure at least four characters.
    const std::vector<std::string_view> fields = split(std::string_view(upper).substr(3, upper.size() - 4), ',');
    if (fields.size() != 2) return read;
    read.kind = upper[1];
    read.name = trim(fields[0]);
    read.unit = trim(fields[1]);
    // Only an A variable has an index. (A:NAME:2,FEET) gives NAME and 2, while a colon in an L
    // name stays part of it.
    if (const int colon = position_of(read.name, ":"); read.kind == 'A' && colon >= 0) {
        // Must come before the resize, which cuts the digits off.
        read.index = parse_int(mid(read.name, colon + 1));
        read.name.resize(colon);
    }
    return read;
}

CalculatorRead& cached_read(const char* code) {
    const auto found = calculator_reads.find(std::string_view(code));
    // Failed parses are stored too, so the warning in evaluate comes once for each code text.
    return found != calculator_reads.end() ? found->second : calculator_reads[code] = parse_read(code);
}

}  // namespace

std::deque<NamedVariable>& named_variables() { return variables; }

NamedVariable* find_named(std::string_view name) {
    const uint32_t id = find_id(name);
    return id ? &variables[id - 1] : nullptr;
}

uint32_t look_up_named(const char* name) {
    if (const uint32_t id = find_id(name)) return id;
    variables.push_back({name});
    return ids[to_upper(name)] = variables.size();
}

uint32_t register_named(const char* name) {
    const uint32_t id = look_up_named(name);
    variables[id - 1].registered = true;
    return id;
}

void unregister_named(const char* name) {
    // The variable keeps its id and value, and only the mark goes.
    if (NamedVariable* variable = find_named(name)) variable->registered = false;
    // Checked first, because publishing would create an entry for a name that has none.
    if (publications.contains(name)) publish_variable(name, nullptr);
}

// Id 0 wraps to the largest unsigned number, so one comparison refuses both 0 and ids that are too
// high.
double read_named(uint32_t id) { return id - 1 < variables.size() ? variables[id - 1].value : 0; }

void write_named(uint32_t id, double value) {
    if (id - 1 < variables.size()) variables[id - 1].value = value;
}

void publish_variable(const char* name, void* address) {
    Publication& publication = publications[name];
    publication.address = address;
    // A null address clears the pointers but keeps the bindings, so a later publication reaches
    // the same variables.
    for (ModuleVar* variable : publication.bound) variable->pointer = address;
}

void* published_address(const char* name) {
    if (std::string_view(name) == kGpsDataVariable) return world.failing.gps ? nullptr : &aircraft::gps_data();
    const auto found = publications.find(std::string_view(name));
    return found == publications.end() ? nullptr : found->second.address;
}

void bind_variable(ModuleVar* variable, const char* name) {
    variable->pointer = published_address(name);
    // Removed everywhere first, so a variable bound again follows only its new name and is never
    // listed twice.
    for (auto& [other_name, publication] : publications) std::erase(publication.bound, variable);
    // The list keeps the pointer after this call, when a variable on the stack or heap may be
    // gone. Such a variable gets the present address once and no updates.
    if (os::is_static_address(variable)) publications[name].bound.push_back(variable);
}

// Drops the addresses and the lists of bound variables together, since both point into memory that
// the registry does not own.
void forget_published_variables() { publications.clear(); }

int32_t evaluate(const char* code, double* number, int32_t* integer, const char** text) {
    CalculatorRead& read = cached_read(code);
    std::optional<double> value;
    const char* text_value = nullptr;
    if (read.kind == 'L') {
        // Looking the name up creates it if need be, so reading an unknown L variable succeeds.
        value = read_named(look_up_named(read.name.c_str()));
    } else if (read.kind == 'A' && read.unit == "STRING") {
        text_value = aircraft::read_text_variable(read.name);
    } else if (read.kind == 'A') {
        value = aircraft::read_variable(read.name, read.index, read.unit);
    }
    // Each result pointer may be null. A failed read still writes 0, 0 and an empty text.
    if (number) *number = value.value_or(0);
    if (integer) *integer = to_int(value.value_or(0));
    if (text) *text = text_value ? text_value : "";
    if (value || text_value) return 1;
    if (!std::exchange(read.complained, true)) std::fprintf(stderr, "warning: the stand-in cannot read %s\n", code);
    return 0;
}

}  // namespace corvane::host
