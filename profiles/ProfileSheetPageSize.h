#pragma once
// The page size the profile sheets share: the desktop's work area, at most 1000 by 709 pixels.

class CDialog;
class CPoint;
class CSize;

// Proposes the size when both a page and a size are given; answers true in every case.
bool ProposeProfileSheetPageSize(CSize* size, CPoint* position, CDialog* page);
