// Where model objects stand: the world transform up a chain of parent frames, the frame's matrix as one of the
// object's values (its parent not), and the facing angle an editor shows through it.

#include "geometry/StepAndAngleFunctions.h"
#include "platform/kivora/Exit.h"
#include "platform/zantor/FRAME.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

MATRIX4 Matrix(std::array<double, 16> elements)
{
    MATRIX4 matrix;
    matrix.m = elements;
    return matrix;
}

const MATRIX4 QuarterTurn = Matrix({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
const MATRIX4 MirrorX = Matrix({-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});

TEST(ModelFrame, WorldTransformGoesUpTheParentChain)
{
    FRAME mirror;
    mirror.SetMatrix(MirrorX);
    FRAME level;
    level.SetMatrix(MATRIX4::Translation(10, 5, 0));
    FRAME object;
    object.SetMatrix(QuarterTurn);

    EXPECT_EQ(QuarterTurn, object.ConcatenateMatrixHierarchy()) << "without a parent, its own matrix";
    object.SetParent(&level);
    EXPECT_EQ(Matrix({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 5, 0, 1}), object.ConcatenateMatrixHierarchy());
    level.SetParent(&mirror);
    // (1, 0, 0) turns to (0, 1, 0), moves to (10, 6, 0) and is mirrored to (-10, 6, 0).
    EXPECT_EQ(Matrix({0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, -10, 5, 0, 1}), object.ConcatenateMatrixHierarchy());
}

TEST(ModelFrame, ParentThatClosesALoopIsRefused)
{
    FRAME a;
    FRAME b;
    b.SetParent(&a);
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
    EXPECT_EQ(nullptr, a.GetParent());
}

TEST(ModelFrame, QuarterTurnedObjectFacesNinetyDegreesInTheWorld)
{
    Exit level;
    level.GetFrame().SetMatrix(MATRIX4::Translation(3, 4, 0));
    Exit exit;
    exit.GetFrame().SetMatrix(QuarterTurn);
    exit.GetFrame().SetParent(&level.GetFrame());
    EXPECT_DOUBLE_EQ(90.0, Geo::TransformDirectionAngle(0.0, exit.GetFrame().ConcatenateMatrixHierarchy().m));
}

TEST(ModelFrame, CloneTakesTheMatrixButNotThePlace)
{
    Exit level;
    Exit exit;
    exit.GetFrame().SetMatrix(QuarterTurn);
    exit.GetFrame().SetParent(&level.GetFrame());
    const std::unique_ptr<Exit> clone(static_cast<Exit*>(exit.Clone()));
    EXPECT_EQ(QuarterTurn, clone->GetFrame().GetMatrix());
    EXPECT_EQ(nullptr, clone->GetFrame().GetParent()) << "whoever places the copy sets its parent";
}

} // namespace
