// The HTML editor panel's height as the option to show the editor hides and shows it.

#include "stylesheet-editor/preview/EditorPanelHeight.h"

#include <gtest/gtest.h>

using ostinel::EditorPanelHeight;

TEST(EditorPanelHeight, StartsAtTheDesignHeightWithNothingSaved)
{
    EditorPanelHeight h;
    EXPECT_EQ(h.height(), 145);
    EXPECT_EQ(h.savedHeight(), 0);
}

TEST(EditorPanelHeight, HidingAndShowingGivesTheHeightBack)
{
    EditorPanelHeight h;
    h.setHeight(200);
    h.setShown(false);
    EXPECT_EQ(h.height(), 0);
    EXPECT_EQ(h.savedHeight(), 200);
    h.setShown(true);
    EXPECT_EQ(h.height(), 200);
}

TEST(EditorPanelHeight, AStartWithTheEditorHiddenShowsItAtTheDesignHeightLater)
{
    // Loading the settings hides the editor first, then applies the stored height, 0.
    EditorPanelHeight h;
    h.setShown(false);
    h.setHeight(0);
    h.setShown(true);
    EXPECT_EQ(h.height(), 145);
}

TEST(EditorPanelHeight, ANegativeHeightIsTheHiddenPanel)
{
    EditorPanelHeight h;
    h.setHeight(-40);
    EXPECT_EQ(h.height(), 0);
    h.setHeight(0);
    EXPECT_EQ(h.height(), 0);
}
