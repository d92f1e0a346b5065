/*
 * Builds and tears down the memory context and bitmap as a pair, so a failed step leaves neither
 * behind.
 */
#include "controls/BitmapImage.h"

#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CDC.h"

BitmapImage::BitmapImage() = default;

BitmapImage::~BitmapImage()
{
    Release();
}

bool BitmapImage::Create(CDC& reference, int width, int height)
{
    Release();
    m_width = width;
    m_height = height;
    m_dc = std::make_unique<CDC>();
    if (!m_dc->CreateCompatibleDC(&reference)) {
        Release();
        return false;
    }
    m_dc->RealizePalette();
    m_bitmap = std::make_unique<CBitmap>();
    // The bitmap is made from the reference, not from m_dc: a new memory context holds a
    // monochrome bitmap, and one compatible with it would be monochrome too.
    if (!m_bitmap->CreateCompatibleBitmap(&reference, width, height) || m_dc->SelectObject(m_bitmap.get()) == nullptr) {
        Release();
        return false;
    }
    return true;
}

void BitmapImage::Release()
{
    // The context goes first, so the bitmap is no longer selected when it is deleted.
    m_dc.reset();
    m_bitmap.reset();
}
