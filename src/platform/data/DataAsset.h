#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "platform/scene/Ref.h"

namespace sw {

class DataLibrary;

// A data file that is broken: the message names the file, the line and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Tells a data asset's Validate where its fields came from, so that a broken rule names its file and line.
class DataCheck {
public:
    DataCheck(std::string file, const std::map<std::string, int>& lines) : file(std::move(file)), lines(lines) {}

    // Fails the load. The field is a path as the file writes it: "weightRange", "rewards[2].amount".
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
    void Require(bool holds, std::string_view field, std::string_view problem) const {
        if (!holds) Fail(field, problem);
    }

private:
    std::string file;
    const std::map<std::string, int>& lines;
};

// Configuration that a designer tunes, read from a YAML file under assets/data, as a record whose fields are listed
// with BOOST_DESCRIBE_STRUCT (name DataAsset among its bases). There is one object per file, shared by every holder:
// fields of type DataRef name other assets and point at those same objects. Assets also carry live state for the
// whole process, in fields that are not described; they outlive every scene.
class DataAsset : public Destroyable {
public:
    ~DataAsset() override = default;

    // The file's path under assets/data, without ".yaml": "fish/pike".
    const std::string& GetKey() const { return key; }

protected:
    // Checks the rules that the fields' types cannot express, once every asset is read; references are resolved.
    virtual void Validate(const DataCheck& /*check*/) const {}

private:
    friend class DataLibrary;
    std::string key;
};
BOOST_DESCRIBE_STRUCT(DataAsset, (), ())

// A field that names another data asset by its key; once loaded it points at that asset. Cycles are fine: a map
// lists its fish and each fish names its map.
template <class T>
class DataRef {
public:
    DataRef() = default;
    DataRef(T& target) : target(target), key(target.GetKey()) {}
    DataRef(T* target) : target(target), key(target ? target->GetKey() : std::string()) {}

    T* Get() const { return target.Get(); }
    T& operator*() const { return *target; }
    T* operator->() const { return target.operator->(); }
    explicit operator bool() const { return static_cast<bool>(target); }
    const std::string& GetKey() const { return key; }
    bool operator==(const DataRef& other) const { return key == other.key; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    Ref<T> target;
    std::string key;
};

}  // namespace sw
