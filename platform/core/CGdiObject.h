#pragma once
// Base of the drawing objects (pens, brushes, fonts). An object holds its
// attributes by value; a device context copies them when the object is selected,
// so drawing never reads an object that its owner has since destroyed.

#include "platform/core/Types.h"

class CGdiObject
{
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject() = default;

    // FALSE when nothing was created.
    BOOL DeleteObject()
    {
        const BOOL bWasCreated = m_bCreated ? TRUE : FALSE;
        m_bCreated = false;
        return bWasCreated;
    }
    bool IsCreated() const { return m_bCreated; }

protected:
    bool m_bCreated = false;
};
