#pragma once
// What the renderer draws for a model object or one part of it (a stair's end); the object database owns it and
// hands it out by element key. Its name is known here (trees and lists show it); the CAD library's geometry derives
// from it, so callers find an element's shape by a dynamic cast. Building one up (initialise, attach to a frame, add
// primitives, complete) is written down in RenderCallRecord; the drawing is the renderer's.

#include <string>
#include <utility>
#include <vector>

class FRAME;

class VISUAL
{
public:
    explicit VISUAL(std::string name = {}) : m_name(std::move(name)) {}
    VISUAL(const VISUAL&) = default;
    VISUAL& operator=(const VISUAL&) = default;
    virtual ~VISUAL() = default;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    void Initialise();
    // The frame is the caller's and must outlive the visual.
    void AttachToFrame(FRAME& frame);
    const FRAME* GetFrame() const { return m_frame; }
    // The primitive is the caller's and must outlive the visual.
    void AddPrimitive(VISUAL& primitive);
    const std::vector<VISUAL*>& GetPrimitives() const { return m_primitives; }
    void Complete(VISUAL& primitive);

private:
    std::string m_name;
    FRAME* m_frame = nullptr;
    std::vector<VISUAL*> m_primitives;
};
