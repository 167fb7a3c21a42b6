#pragma once
// One field value or one bound parameter: null, a 64-bit integer, a real number or a text.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace db {

class Value {
 public:
  Value() = default;
  Value(std::nullopt_t) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Value(T number) : data_(static_cast<std::int64_t>(number)) {}
  Value(double number) : data_(number) {}
  Value(std::wstring text) : data_(std::move(text)) {}
  Value(std::wstring_view text) : data_(std::wstring(text)) {}
  Value(const wchar_t* text) {
    if (text) data_ = std::wstring(text);
  }
  // A pointer or a bool turning silently into a number is never what the caller meant.
  Value(bool) = delete;

  bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(data_); }
  bool IsReal() const { return std::holds_alternative<double>(data_); }

  // Conversions as the callers read fields: numbers as decimal text, a number's text as the number;
  // null reads as an empty text or 0, a text that is no number as 0.
  std::wstring Text() const;
  std::int64_t Int() const;
  double Real() const;

  bool operator==(const Value&) const = default;

 private:
  std::variant<std::monostate, std::int64_t, double, std::wstring> data_;
};

}  // namespace db
