// A value or the text of why there is none: what the loaders return so a failure can be logged as it is.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace persistence {

template <typename T>
class Outcome {
public:
    Outcome(T value) : value_(std::move(value)) {}
    static Outcome failure(std::string error) { return Outcome(std::move(error), 0); }

    explicit operator bool() const { return value_.has_value(); }
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    const std::string& error() const { return error_; }

private:
    Outcome(std::string error, int) : error_(std::move(error)) {}

    std::optional<T> value_;
    std::string error_;
};

}  // namespace persistence
