#pragma once
// The project held by the program's globals, kept while another project is
// loaded over it, so that a load that fails can put it back exactly.

#include "data/EnvelopeSet.h"

#include <vector>

class ProjectSnapshot
{
public:
    // Takes the project as it is now.
    ProjectSnapshot();

    // The globals back to the project taken: reset, then loaded from the image.
    void Restore() const;

private:
    std::vector<unsigned char> m_image;
    int m_nDocumentVersion;
    // What the document does not hold: the outcome of the last kriging run,
    // the envelopes in use, whether the graph shown is to be chosen again and
    // whether its window stands (the project put back is the one shown, not a
    // new one: its graph window and the commands that need it stay as they were).
    int m_bKrigingDone;
    EnvelopeSet m_envelopeSet;
    int m_abRefillCombos[3];
    int m_bZoomExtentsValid;
    int m_bUpdateZoomLevel;
};
