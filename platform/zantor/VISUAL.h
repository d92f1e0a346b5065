#pragma once
// What the renderer draws for a model object or one part of it (a stair's end); the object database owns it and
// hands it out by element key. Only its name is known here: trees and lists show it.

#include <string>
#include <utility>

class VISUAL
{
public:
    explicit VISUAL(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};
