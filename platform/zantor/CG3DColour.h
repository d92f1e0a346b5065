#pragma once
// A colour of the renderer's palette, made from one of its matte colour ids.

class CG3DColour
{
public:
    explicit CG3DColour(int matteColourId) : m_matteColourId(matteColourId) {}

    int GetMatteColourId() const { return m_matteColourId; }

private:
    int m_matteColourId;
};
