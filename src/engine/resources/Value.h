#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct Table;

/// One piece of a content file: nothing, a flag, a number, a text or a table. Asking for the wrong kind throws.
class Value {
public:
    using Data = std::variant<std::monostate, bool, double, std::string, std::shared_ptr<const Table>>;

    Value() = default;
    explicit Value(Data data) : data(std::move(data)) {}

    bool IsNil() const { return std::holds_alternative<std::monostate>(data); }
    bool IsFlag() const { return std::holds_alternative<bool>(data); }
    bool IsNumber() const { return std::holds_alternative<double>(data); }
    bool IsText() const { return std::holds_alternative<std::string>(data); }
    bool IsTable() const { return std::holds_alternative<std::shared_ptr<const Table>>(data); }

    bool AsFlag() const;
    double AsNumber() const;
    const std::string& AsText() const;
    /// A table that a file uses in several places is one Table, so its address can key a cache.
    const Table& AsTable() const;

    /// A table's entry by key or by index from 0; nil when there is none.
    const Value& operator[](std::string_view key) const;
    const Value& At(std::size_t index) const;

    /// Throws "expected <what>, found <this value>".
    [[noreturn]] void Expected(std::string_view what) const;

    /// Of the same kind and contents, a table only as the very same Table, a number bit for bit.
    bool IsSameAs(const Value& other) const;
    /// Agrees with IsSameAs.
    std::size_t ShallowHash() const;

private:
    Data data;
};

struct Table {
    std::vector<Value> items;
    std::vector<std::pair<std::string, Value>> entries; ///< sorted by key
};

} // namespace engine
