#pragma once
// The graph view as the computing core sees it: an opaque handle that records
// keep but never look through. The user interface's view derives from it and is
// the only code that turns a handle back into its view.

class ViewHandle
{
protected:
    ViewHandle() = default;
    ~ViewHandle() = default;
};
