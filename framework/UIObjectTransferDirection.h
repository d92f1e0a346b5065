#pragma once
// The directions of the transfers between objects and pages. The sheets and the page base's TransObjectData count
// with an int (0 object into pages, 1 pages into object); the typed transfers that concrete pages add count the
// other way round, so a sheet hands them the inverse.

// The sheets' and the page base's int direction.
enum ObjectTransferDirection : int
{
    e_objectIntoPages = 0,
    e_pagesIntoObject = 1,
};

enum UIObjectTransferDirection : int
{
    e_controlsToObject = 0,
    e_objectToControls = 1,
};

// The typed page transfers' direction for a sheet's int direction.
constexpr UIObjectTransferDirection PageTransferDirection(int sheetDirection)
{
    return sheetDirection == e_objectIntoPages ? e_objectToControls : e_controlsToObject;
}
