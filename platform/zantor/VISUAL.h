#pragma once
// What the renderer draws for a model object or one part of it (a stair's end); the object database owns it and
// hands it out by element key. Its name is known here (trees and lists show it); the CAD library's geometry derives
// from it, so callers find an element's shape by a dynamic cast.

#include <string>
#include <utility>

class VISUAL
{
public:
    explicit VISUAL(std::string name = {}) : m_name(std::move(name)) {}
    VISUAL(const VISUAL&) = default;
    VISUAL& operator=(const VISUAL&) = default;
    virtual ~VISUAL() = default;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};
