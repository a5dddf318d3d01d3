#pragma once
// A graph tool window opened on a stand-in view, as the view opens it: created,
// given the view and a redraw request that counts, then shown.

#include "data/ViewHandle.h"
#include "platform/qt/DialogControls.h"

#include <gtest/gtest.h>

#include <memory>

template <class Dialog> class GraphToolWindowTest : public ::testing::Test
{
protected:
    struct TestView : ViewHandle
    {
    };

    Dialog& OpenWindow()
    {
        m_pDialog = std::make_unique<Dialog>();
        m_pDialog->Create();
        m_pDialog->m_pView = &m_view;
        m_pDialog->m_fnMarkAndRedraw = [this] { ++m_nRedraws; };
        m_pDialog->show();
        return *m_pDialog;
    }

    // The window's control of that id, as the control class it is.
    template <class Control> Control& Item(int nID)
    {
        return *qobject_cast<Control*>(m_pDialog->GetDlgItem(nID));
    }

    TestView m_view;
    std::unique_ptr<Dialog> m_pDialog;
    int m_nRedraws = 0;
};
