#include "engine/resources/Value.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

const Value nil;

} // namespace

bool Value::AsFlag() const {
    if (!IsFlag()) Expected("true or false");
    return std::get<bool>(data);
}

double Value::AsNumber() const {
    if (!IsNumber()) Expected("a number");
    return std::get<double>(data);
}

const std::string& Value::AsText() const {
    if (!IsText()) Expected("a text");
    return std::get<std::string>(data);
}

const Table& Value::AsTable() const {
    if (!IsTable()) Expected("a table");
    return *std::get<std::shared_ptr<const Table>>(data);
}

const Value& Value::operator[](std::string_view key) const {
    for (const auto& [name, value] : AsTable().entries) {
        if (name == key) return value;
    }
    return nil;
}

const Value& Value::At(std::size_t index) const {
    const auto& items = AsTable().items;
    return index < items.size() ? items[index] : nil;
}

void Value::Expected(std::string_view what) const {
    if (const auto* flag = std::get_if<bool>(&data)) Fail("expected {}, found {}", what, *flag);
    if (const auto* number = std::get_if<double>(&data)) Fail("expected {}, found {}", what, *number);
    if (const auto* text = std::get_if<std::string>(&data)) Fail("expected {}, found \"{}\"", what, *text);
    Fail("expected {}, found {}", what, IsNil() ? "nothing" : "a table");
}

} // namespace engine
