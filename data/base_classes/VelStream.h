#pragma once
// Root of the grid library's streamable classes: an object gives its state as
// text and takes it back, which is how one grid is copied into another object
// built on a grid (a block model) without copying the rest of that object.

#include <string>

class VelStream
{
public:
    virtual ~VelStream() = default;

    // The object's state as text.
    virtual std::string getStream() const = 0;
    // Sets the object's state from text made by getStream of an object of the
    // same kind; false, and the object unchanged, when the text is not one.
    virtual bool setStream(const std::string& strStream) = 0;

protected:
    VelStream() = default;
    VelStream(const VelStream&) = default;
    VelStream& operator=(const VelStream&) = default;
};
