#pragma once
// The scripted doubles of the installable handlers are all installed and found
// the same way: a fresh one through the handler's Install function, which owns
// it from then on, and the installed one checked to be scripted.

#include <memory>
#include <stdexcept>
#include <string>

template <class Scripted, class Handler>
Scripted& InstallScripted(std::unique_ptr<Handler> (*install)(std::unique_ptr<Handler>))
{
    auto pScripted = std::make_unique<Scripted>();
    Scripted& scripted = *pScripted;
    install(std::move(pScripted));
    return scripted;
}

// Throws std::logic_error, naming the handler, when another kind or none is installed.
template <class Scripted, class Handler>
Scripted& InstalledScripted(Handler* pHandler, const char* pszHandler)
{
    auto* pScripted = dynamic_cast<Scripted*>(pHandler);
    if (!pScripted)
        throw std::logic_error(std::string("the installed ") + pszHandler + " is not scripted");
    return *pScripted;
}
