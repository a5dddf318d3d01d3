#pragma once
// The "Extents" page of the histogram and scattergram sheets: the coordinate
// window of the samples a calculation uses, read from the sheet's working copy
// when the page is first shown and written back each time it is left.

#include "platform/qt/CPropertyPage.h"

class CPropertySheet;
class QGroupBox;
class QWidget;

// The six extents of a working copy that the page edits.
struct ExtentsFields
{
    double* pdMinX = nullptr;
    double* pdMinY = nullptr;
    double* pdMinZ = nullptr;
    double* pdMaxX = nullptr;
    double* pdMaxY = nullptr;
    double* pdMaxZ = nullptr;
};

// The "Composite Extents" group: the minimum and maximum X, Y and Z edits, as
// this page and the composite export's limits page show them.
QGroupBox* MakeCompositeExtentsGroup(QWidget* pParent);
// Exchanges the six edits of the group, minima first.
void ExchangeCompositeExtents(CDataExchange* pDX, double& dMinX, double& dMinY, double& dMinZ, double& dMaxX,
                              double& dMaxY, double& dMaxZ);

class CCompositeExtentsPage : public CPropertyPage
{
public:
    enum ControlID
    {
        IDC_MINX_EDIT = 1022,
        IDC_MINY_EDIT = 1028,
        IDC_MINZ_EDIT = 1029,
        IDC_MAXX_EDIT = 1046,
        IDC_MAXY_EDIT = 1047,
        IDC_MAXZ_EDIT = 1048,
    };

    explicit CCompositeExtentsPage(UINT nIDTemplate);

    void AddTo(CPropertySheet& sheet, const ExtentsFields& fields);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

    double m_dMinX = 0.0;
    double m_dMinY = 0.0;
    double m_dMinZ = 0.0;
    double m_dMaxX = 0.0;
    double m_dMaxY = 0.0;
    double m_dMaxZ = 0.0;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    ExtentsFields m_fields;
};
