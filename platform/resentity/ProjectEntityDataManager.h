#pragma once
// The result-entity data that a run of a project gives, read from the project itself, so hosts without results
// offer filters over the project's own entity types and spatial objects.
//
// The rule, applied by every Refresh:
// - Entity types: the names of the project's entity types (Entity_Type and the classes derived from it), in the
//   project's order.
// - Spatial objects: every object of a class the simulator knows as a spatial kind (see GetObjectTypeCodes) gets a
//   reference number, counting from 1 in the project's order (its classes in order, each class's objects in order).
//   Under that number it stands, with its name, in each table its kind belongs to, with the kind's object-type code
//   for that table; the items of the target table carry the target flag, and no item is excluded.
// - A class's kind: the kind named by the class record's key, or else by its display name without blanks, compared
//   ignoring case; a class with neither takes the kind of its nearest base class that has one, so a class derived
//   from Exit is an exit. The kinds, with their codes as target, origin and final destination:
//     Exit 1, -, 1            Entrance -, 2, -          PopulatedZone -, 3, -     DelayPoint 4, -, -
//     Queue 5, -, -           FocalNode 6, -, -         EvacuationZone -, 7, -    WaitingZone 8, -, 8
//     LevelExit 9, -, -       Escalator 17, -, -        StairTop 20, -, -         StairBottom 21, -, -
//     QueueGroup 23, -, -     Group 24, 24, 24          MesoscopicTransitZone 25, -, -
//     GateSide 57, -, -       TrainService 66, 65, 66
//   A train service is an origin as the service its passengers arrive by (65) and a target and a final destination
//   as the service they leave by (66).

#include "platform/resentity/CVornResEntityDataManagerBase.h"

#include <cstdint>

class CProjectDatabase;
class CSmartTimeClass;

class ProjectEntityDataManager : public CVornResEntityDataManagerBase
{
public:
    // The object-type codes of a kind in each table; NoCode where the kind is not in the table.
    struct ObjectTypeCodes
    {
        static constexpr std::int32_t NoCode = -1;

        bool IsSpatial() const { return target != NoCode || origin != NoCode || finalDestination != NoCode; }

        std::int32_t target = NoCode;
        std::int32_t origin = NoCode;
        std::int32_t finalDestination = NoCode;
    };

    // Reads the project at once; the project must outlive the manager.
    explicit ProjectEntityDataManager(const CProjectDatabase& project);

    // Reads the project again, as it is now.
    void Refresh();

    // The codes of the class's kind; all NoCode for a class that is no spatial kind.
    static ObjectTypeCodes GetObjectTypeCodes(const CSmartTimeClass& smartClass);

private:
    const CProjectDatabase& m_project;
};
