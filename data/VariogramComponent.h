#pragma once
// One nested structure of a variogram model: its type, sill, three ranges along
// the axes of its anisotropy ellipsoid and the three angles that orient it, with
// the factors and matrix derived from them.

#include "data/NumericHelpers.h"
#include "data/VariogramStructure.h"
#include "platform/core/CArray.h"
#include "platform/core/Types.h"

class CArchive;

class VariogramComponent
{
public:
    // Size of the component's fixed image inside a model archive.
    static constexpr size_t kImageSize = 168;

    VariogramComponent() = default;
    VariogramComponent(const VariogramComponent&) = default;
    VariogramComponent& operator=(const VariogramComponent&) = default;

    // Compares what the user gives a structure; the derived factors and matrix are left out.
    bool operator==(const VariogramComponent& v) const;

    // The field-wise form of the kriging and simulation settings. Both forms
    // derive the factors, inverse range and rotation of every structure but a
    // nugget again on loading, so that a file whose stored ones disagree with
    // its ranges and angles runs the model it shows (and its next save holds
    // the mended values).
    BOOL Serialize(CArchive& ar);
    // The 168-byte image that a model archive writes for each component.
    void SerializeImage(CArchive& ar);

    // Sets every derived field from the type, ranges and angles: the factors,
    // the inverse of the longest range (0 for a range of 0) and the rotation.
    // Every place that makes or changes a structure applies it; runs and
    // drawings read what it set and write none of it.
    void UpdateDerivedFields();
    // The same for a structure read (from a file or the stored models), but a
    // nugget, whose value uses none of them, keeps what it holds: a model whose
    // nugget was never edited is saved again as it was read.
    void UpdateDerivedFieldsOnLoading();

    // Factors of the second and third axes: longest range over the axis' range,
    // 0 for a range of 0; a linear structure, whose longest range is its slope,
    // takes the axis' range over the longest (0 while the slope is 0). A step of
    // UpdateDerivedFields.
    void UpdateAnisotropyRatios();
    // The matrix from the angles; azimuth 90, dip 0 and plunge 0 leave the lag unrotated
    // and the matrix as it is. A step of UpdateDerivedFields.
    void UpdateRotation();

    // Value of the structure for the lag (dx, dy, dz) in project coordinates, with the
    // derived fields as stored. A zero lag is the caller's to handle.
    double Gamma(double dx, double dy, double dz) const noexcept
    {
        if (m_nType == VariogramStructure::Nugget)
            return m_dSill;
        if (m_bRotated != 0)
            RotateXYZ(dx, dy, dz, m_dMatrix);
        const double h = VariogramStructure::ReducedDistance(dx, dy, dz, m_dRatioInt, m_dRatioMin);
        return VariogramStructure::Value(m_nType, m_dSill, m_dRangeMax, h);
    }

    BOOL m_bIsotropic = 0;
    BOOL m_bRotated = 0;
    LONG m_nType = VariogramStructure::Nugget;
    double m_dSill = 0.0;
    double m_dRangeMax = 0.0; // the slope of a linear structure
    double m_dRangeInt = 0.0;
    double m_dRangeMin = 0.0;
    double m_dRatioInt = 0.0;
    double m_dRatioMin = 0.0;
    double m_dInvRangeMax = 0.0;
    double m_dAzimuth = 0.0;
    double m_dDip = 0.0;
    double m_dPlunge = 0.0;
    double m_dMatrix[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};

private:
    // The run of fields that both archive forms hold in the same order: ranges, factors and angles.
    void ExchangeRangesAndAngles(CArchive& ar);
};

// One model of the kriging or simulation settings: its component count as an
// int, then each component in the field-wise form; loading sizes the model.
void SerializeComponentList(CArchive& ar, CArray<VariogramComponent>& components);

// UpdateDerivedFieldsOnLoading for each structure of a model taken from the stored models.
void UpdateDerivedFieldsOnLoading(CArray<VariogramComponent>& components);
