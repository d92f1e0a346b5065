#pragma once
// An off-screen drawing surface: a memory context with a bitmap of a given size selected into it, so a control draws
// a whole frame before copying it to the window in one step.

#include <memory>

class CBitmap;
class CDC;

class BitmapImage
{
public:
    BitmapImage();
    virtual ~BitmapImage();
    BitmapImage(const BitmapImage&) = delete;
    BitmapImage& operator=(const BitmapImage&) = delete;

    // Replaces what it holds by a surface compatible with the reference; false, holding nothing, on any failure.
    bool Create(CDC& reference, int width, int height);
    CDC* GetDC() const { return m_dc.get(); }
    bool IsCreated() const { return m_dc != nullptr && m_bitmap != nullptr; }
    void Release();
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    std::unique_ptr<CDC> m_dc;
    std::unique_ptr<CBitmap> m_bitmap;
    int m_width = 0;
    int m_height = 0;
};
