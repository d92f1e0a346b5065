/*
 * Checks the value rules of CTriBool without a window: conversion from and to button states,
 * reading as a bool, combining, and replacing the state. Two tests walk tables whose rows include
 * out-of-range values, and the others follow one object through a short series of calls. Refused
 * conversions are recognised by the exact text of the std::invalid_argument they throw.
 */
#include "framework/CTriBool.h"

#include "platform/win/WinTypes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using TS = CTriBool::TriState;

struct ButtonCase
{
    const char* label;
    int buttonState;
    TS state;
    int shownAs;
};

// The mapping is not reversible for unexpected numbers: 3 becomes e_undefined and is then shown as
// BST_INDETERMINATE, not as 3.
constexpr ButtonCase kButtons[] = {
    {"unchecked", BST_UNCHECKED, CTriBool::e_false, BST_UNCHECKED},
    {"checked", BST_CHECKED, CTriBool::e_true, BST_CHECKED},
    {"indeterminate", BST_INDETERMINATE, CTriBool::e_indeterminate, BST_INDETERMINATE},
    {"unexpected 3", 3, CTriBool::e_undefined, BST_INDETERMINATE},
    {"unexpected -5", -5, CTriBool::e_undefined, BST_INDETERMINATE},
};

TEST(CTriBoolTest, ButtonStatesMapBothWays)
{
    for (const auto& c : kButtons) {
        SCOPED_TRACE(c.label);
        CTriBool fromBst(false);
        EXPECT_EQ(c.state, fromBst.FromBST(c.buttonState).Get());
        EXPECT_EQ(c.shownAs, fromBst.AsBST());

        // Starting from true makes the answer of Set e_true in each row, whatever button state is
        // passed in.
        CTriBool viaSet(true);
        EXPECT_EQ(CTriBool::e_true, viaSet.Set(c.buttonState)) << "Set answers the previous state";
        EXPECT_EQ(c.state, viaSet());
    }
}

// Turns a throw into a comparable string. Exceptions other than std::invalid_argument pass through
// and fail the test.
template <typename F> std::string ThrownText(F f)
{
    try {
        f();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// The tests compare these texts in full, so rewording a thrown message means changing it here too.
const std::string kUnknown = "Cannot convert CTriBool 'unknown' state to bool true or false.";
const std::string kCast = "CTriBool: Attempt to case indeterminate TriState as bool true or false.";

TEST(CTriBoolTest, ReadingABoolFollowsTheTag)
{
    struct Case
    {
        TS state;
        const char* ifTrue;  // AsBool(IndeterminateEquatesTrue)
        const char* ifFalse; // AsBool(IndeterminateEquatesFalse)
        const char* cast;    // explicit bool conversion
    };
    const Case cases[] = {
        {CTriBool::e_false, "0", "0", "0"},
        {CTriBool::e_true, "1", "1", "1"},
        {CTriBool::e_indeterminate, "1", "0", "cast"},
        {CTriBool::e_undefined, "unknown", "unknown", "cast"},
        {static_cast<TS>(7), "unknown", "unknown", "cast"},
    };
    // Folds a bool result and a refusal into one string, so a single table column can expect
    // either. A message that matches neither constant is returned whole and so appears in the
    // failure output.
    const auto answer = [](auto f) -> std::string {
        try {
            return f() ? "1" : "0";
        } catch (const std::invalid_argument& e) {
            if (e.what() == kUnknown) return "unknown";
            if (e.what() == kCast) return "cast";
            return e.what();
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        const CTriBool t(c.state);
        EXPECT_EQ(c.ifTrue, answer([&] { return t.AsBool(CTriBool::IndeterminateEquatesTrue{}); }));
        EXPECT_EQ(c.ifFalse, answer([&] { return t.AsBool(CTriBool::IndeterminateEquatesFalse{}); }));
        EXPECT_EQ(c.cast, answer([&] { return static_cast<bool>(t); }));
    }
}

TEST(CTriBoolTest, CombiningADifferenceStaysIndeterminate)
{
    // true with true stays e_true, then false makes it e_indeterminate, and a further true does
    // not bring it back.
    CTriBool t(true);
    t.Combine(true);
    EXPECT_EQ(CTriBool::e_true, t());
    t.Combine(false);
    EXPECT_EQ(CTriBool::e_indeterminate, t());
    t.Combine(true);
    EXPECT_EQ(CTriBool::e_indeterminate, t());

    CTriBool f(false);
    f.Combine(CTriBool(true));
    EXPECT_EQ(CTriBool::e_indeterminate, f());

    // e_undefined absorbs whatever is combined with it and does not throw, whereas the
    // out-of-range tag 9 below does throw.
    CTriBool undefined(CTriBool::e_undefined);
    undefined.Combine(CTriBool(true));
    undefined.Combine(false);
    EXPECT_EQ(CTriBool::e_undefined, undefined());

    CTriBool corrupt(static_cast<TS>(9));
    EXPECT_EQ(kUnknown, ThrownText([&] { corrupt.Combine(true); }));
}

TEST(CTriBoolTest, SetAnswersThePreviousState)
{
    // Each answer is the state left by the step before: e_indeterminate first, then the e_false
    // that the first Set stored.
    CTriBool t(CTriBool::e_indeterminate);
    EXPECT_EQ(CTriBool::e_indeterminate, t.Set(false));
    EXPECT_EQ(CTriBool::e_false, t.Set(CTriBool::e_true));
    EXPECT_TRUE(t == CTriBool::e_true);
    EXPECT_FALSE(t == CTriBool(false));
}

} // namespace
