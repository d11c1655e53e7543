#include "engine/resources/LuaEvaluator.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include <lua.hpp>

#include "engine/resources/Files.h"
#include "engine/resources/Reader.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

constexpr std::string_view Prelude = R"(
local loadLibrary, componentNames = ...
local libraries = {}
function require(name)
  if libraries[name] == nil then libraries[name] = loadLibrary(name)() end
  return libraries[name]
end
for _, name in ipairs(componentNames) do
  _G[name] = function(fields)
    local component = {}
    for key, value in pairs(fields or {}) do component[key] = value end
    component["@type"] = name
    return component
  end
end
dofile, loadfile, load, print, collectgarbage, math.random, math.randomseed = nil
setmetatable(_G, {
  __index = function(_, name) error("no component or global is named " .. name, 2) end,
  __newindex = function(_, name) error(name .. " must be local", 2) end,
})
)";

// A file may take this many of Lua's steps, with the libraries that it is the first to require. The largest takes
// 1.4 million, and 100 million take half a second.
constexpr int MostMillionSteps = 100;
constexpr int StepsPerHook = 10'000;

/// Counts the steps that are left to an evaluation, in the state's own spare room.
std::intptr_t& HooksLeft(lua_State* lua) {
    return *static_cast<std::intptr_t*>(lua_getextraspace(lua));
}

/// Gives up on a file that has run for too long, naming the line that it was on.
void CountSteps(lua_State* lua, lua_Debug* where) {
    if (--HooksLeft(lua) >= 0) return;
    lua_getinfo(lua, "Sl", where);
    lua_pushfstring(lua, "%s:%d: does not finish: it has run for %d million steps", where->short_src,
                    where->currentline, MostMillionSteps);
    lua_error(lua);
}

void Compile(lua_State* lua, std::string_view source, const std::string& name) {
    if (luaL_loadbufferx(lua, source.data(), source.size(), ("=" + name).c_str(), "t") != LUA_OK) {
        Fail("{}", lua_tostring(lua, -1));
    }
}

void Call(lua_State* lua, int arguments) {
    HooksLeft(lua) = std::intptr_t{MostMillionSteps} * 1'000'000 / StepsPerHook;
    if (lua_pcall(lua, arguments, 1, 0) != LUA_OK) Fail("{}", luaL_tolstring(lua, -1, nullptr));
}

int LoadLibrary(lua_State* lua) {
    std::string name = luaL_checkstring(lua, 1);
    std::ranges::replace(name, '.', '/');
    try {
        Compile(lua, ReadFile(PathInside(lua_tostring(lua, lua_upvalueindex(1)), name + ".lua")),
                "lib/" + name + ".lua");
    } catch (const std::exception& failure) {
        lua_pushstring(lua, failure.what()); // which names the library, where a position would name the prelude
        return lua_error(lua);
    }
    return 1;
}

/// Turns Lua values into Values, keeping one Table for a table that appears more than once.
class Converter {
public:
    explicit Converter(lua_State* lua) : lua(lua) {}

    Value Pop() {
        Value value = Top();
        lua_pop(lua, 1);
        return value;
    }

private:
    Value Top() {
        switch (lua_type(lua, -1)) {
            case LUA_TNIL: return {};
            case LUA_TBOOLEAN: return Value(lua_toboolean(lua, -1) != 0);
            case LUA_TNUMBER: return Value(lua_tonumber(lua, -1));
            case LUA_TSTRING: return Value(std::string(lua_tostring(lua, -1)));
            case LUA_TTABLE: break;
            default: Fail("expected plain data, found a {}", luaL_typename(lua, -1));
        }
        const auto [entry, fresh] = seen.try_emplace(lua_topointer(lua, -1));
        auto& table = entry->second;
        if (fresh) table = TopTable();
        if (!table) Fail("a table contains itself");
        return Value(table);
    }

    std::shared_ptr<const Table> TopTable() {
        if (!lua_checkstack(lua, 3)) Fail("tables are nested too deeply");
        auto table = std::make_shared<Table>();
        for (lua_pushnil(lua); lua_next(lua, -2) != 0;) {
            Value value = Pop();
            const lua_Integer index = lua_isinteger(lua, -1) ? lua_tointeger(lua, -1) : 0;
            if (index > 0 && index <= MaxItems) {
                table->items.resize(std::max<std::size_t>(table->items.size(), index));
                table->items[index - 1] = std::move(value);
            } else if (lua_type(lua, -1) == LUA_TSTRING && lua_rawlen(lua, -1) > 0) {
                table->entries.emplace_back(lua_tostring(lua, -1), std::move(value));
            } else {
                Fail("expected names and indexes from 1 as a table's keys");
            }
        }
        std::ranges::sort(table->entries, {}, [](const auto& entry) -> const std::string& { return entry.first; });
        table->items.shrink_to_fit();
        table->entries.shrink_to_fit();
        // A generated file repeats the same small tables thousands of times: they are kept once. An object's own
        // table stays its own, since a template is known by its table.
        if (std::ranges::any_of(table->entries, [](const auto& entry) { return entry.first == "name"; })) return table;
        return *distinct.insert(std::move(table)).first;
    }

    /// Tables alike entry by entry, their own tables being the very same.
    struct Alike {
        std::size_t operator()(const std::shared_ptr<const Table>& table) const {
            std::size_t hash = table->items.size();
            for (const Value& item : table->items) hash = hash * 31 + item.ShallowHash();
            for (const auto& [key, value] : table->entries) {
                hash = (hash * 31 + std::hash<std::string>()(key)) * 31 + value.ShallowHash();
            }
            return hash;
        }
        bool operator()(const std::shared_ptr<const Table>& one, const std::shared_ptr<const Table>& other) const {
            return std::ranges::equal(one->items, other->items, &Value::IsSameAs) &&
                   std::ranges::equal(one->entries, other->entries, [](const auto& a, const auto& b) {
                       return a.first == b.first && a.second.IsSameAs(b.second);
                   });
        }
    };

    static constexpr lua_Integer MaxItems = 1'000'000;

    lua_State* lua;
    std::unordered_map<const void*, std::shared_ptr<const Table>> seen;
    std::unordered_set<std::shared_ptr<const Table>, Alike, Alike> distinct;
};

} // namespace

LuaEvaluator::LuaEvaluator(const std::string& libraryFolder) : state(luaL_newstate(), lua_close) {
    lua_State* lua = state.get();
    lua_sethook(lua, CountSteps, LUA_MASKCOUNT, StepsPerHook);
    luaL_requiref(lua, LUA_GNAME, luaopen_base, 1);
    luaL_requiref(lua, LUA_MATHLIBNAME, luaopen_math, 1);
    luaL_requiref(lua, LUA_STRLIBNAME, luaopen_string, 1);
    luaL_requiref(lua, LUA_TABLIBNAME, luaopen_table, 1);

    Compile(lua, Prelude, "prelude");
    lua_pushstring(lua, libraryFolder.c_str());
    lua_pushcclosure(lua, LoadLibrary, 1);
    lua_newtable(lua);
    lua_Integer count = 0;
    for (const Type* type : Type::All()) {
        lua_pushstring(lua, type->name.c_str());
        lua_rawseti(lua, -2, ++count);
    }
    Call(lua, 2);
}

Value LuaEvaluator::Evaluate(std::string_view source, const std::string& name) {
    lua_State* lua = state.get();
    lua_settop(lua, 0);
    Compile(lua, source, name);
    Call(lua, 0);
    return Converter(lua).Pop();
}

} // namespace engine
