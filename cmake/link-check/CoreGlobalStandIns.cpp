// Stand-ins for the computing core's global records, for the link checks of the
// layers below the file that defines them (simulation/CoreGlobals.cpp). Only the
// names matter: the link check is never run. A global variable's symbol is its
// plain name, so a C declaration of that name satisfies the references.
extern "C"
{
    char g_defaultLogFont;
    char g_compositeSet;
    char g_projectSettings;
    char g_histogramSettings;
    char g_correlationSettings;
    char g_krigeSettings;
    char g_blockModel;
    char g_envelopeSet;
    char g_simulationWrapper;
}
