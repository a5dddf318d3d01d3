#pragma once
// A saved project as the document writes it: the document version, then the
// archives of the project's records in document order (project settings,
// histogram settings, scattergram settings, composites, block model, envelopes,
// kriging settings). Built here from fixture data, saved, loaded record by
// record into new records, and put to work with an import and the screenings.

#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "platform/core/Types.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"

#include <string>
#include <vector>

// The records of one project, each a reference, in document order.
struct ProjectRecords
{
    ProjectSettings& settings;
    HistogramSettings& histogram;
    CorrelationSettings& correlation;
    CompositeSet& composites;
    BlockModel& blockModel;
    EnvelopeSet& envelopes;
    KrigeSettings& krige;
};

// A project of new records, as a load fills them before they replace the program's.
struct NewProject
{
    ProjectSettings settings;
    HistogramSettings histogram;
    CorrelationSettings correlation;
    CompositeSet composites;
    BlockModel blockModel;
    EnvelopeSet envelopes;
    KrigeSettings krige;

    ProjectRecords Records()
    {
        return {settings, histogram, correlation, composites, blockModel, envelopes, krige};
    }
};

// The program's globals.
ProjectRecords ProgramProject();

// Files of the project fixtures: the composites, and a block file, a ".L3D"
// file and a ".dig" file for the unit grid of 5 x 5 x 2 blocks from the origin.
std::string ProjectFixture(const char* pszName);

// Fills the program's globals as a user would: two assays (Cu, Au) in a 3-D
// project, the fixture composites imported, a block grid, two directions with
// their variograms calculated, fitted and stored models, scattergrams and
// kriging settings.
void BuildFixtureProject();

// The bytes of the document: version 1014, then each record's archive.
std::vector<BYTE> SaveProject(const ProjectRecords& project);

// Reads the version and each record in turn; false as soon as one is refused
// with the archive's exception (the records read before it are then loaded).
// Any other exception passes.
bool LoadProject(const std::vector<BYTE>& bytes, const ProjectRecords& project);

// The loaded records become the program's, as the document takes them.
void TakeProject(NewProject&& loaded);

// The import command on the program's project: the fixture composites read
// with the project's columns, then, when they loaded, the reset of the
// statistics that follows every import. The result of the load.
int ImportFixtureComposites();

// The sample screening of the variogram run with each method in turn (none,
// the ".L3D", ".dig" and block-file fixtures) on the program's grid and
// envelopes: each envelope built and every composite tested. The number of
// composites that passed, over all methods.
LONG ScreenWithEveryMethod();
