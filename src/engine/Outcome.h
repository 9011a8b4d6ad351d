// A value, or the text of why there is none: what every operation that can fail from outside returns, so the
// caller can log the failure as it is and go on.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

template <typename T = void>
class Outcome {
public:
    Outcome(T value) : value_(std::move(value)) {}
    static Outcome failure(std::string error) { return Outcome(std::move(error), 0); }

    explicit operator bool() const { return value_.has_value(); }
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    // Empty when there is a value.
    const std::string& error() const { return error_; }

private:
    Outcome(std::string error, int) : error_(std::move(error)) {}

    std::optional<T> value_;
    std::string error_;
};

// An operation that gives nothing back but can fail: success, or why not.
template <>
class Outcome<void> {
public:
    Outcome() = default;
    static Outcome success() { return Outcome(); }
    static Outcome failure(std::string error) {
        Outcome outcome;
        outcome.failed_ = true;
        outcome.error_ = std::move(error);
        return outcome;
    }

    explicit operator bool() const { return !failed_; }
    const std::string& error() const { return error_; }

private:
    bool failed_ = false;
    std::string error_;
};

}  // namespace engine
