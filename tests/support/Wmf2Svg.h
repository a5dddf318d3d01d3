#pragma once
// Renders a metafile with wmf2svg (Debian's libwmf-bin), a reader that shares
// no code with ours, and picks the drawing elements out of the SVG it writes.

#include "support/TempDir.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

// What wmf2svg made of a metafile: its SVG, or why there is none in the
// renderer's own words, so that a failing test shows the cause.
struct WmfRendering
{
    std::optional<std::string> svg;
    std::string strError;
};

inline WmfRendering RenderWmfToSvg(const std::string& strWmfPath)
{
    const std::string strSvgPath = strWmfPath + ".svg";
    const std::string strErrPath = strWmfPath + ".stderr";
    const std::string command = "wmf2svg -o '" + strSvgPath + "' '" + strWmfPath + "' 2>'" + strErrPath + "'";
    const int status = std::system(command.c_str());
    WmfRendering rendering;
    const std::string svg = TempDir::Read(CString(strSvgPath));
    const std::string errors = TempDir::Read(CString(strErrPath));
    std::remove(strSvgPath.c_str());
    std::remove(strErrPath.c_str());
    if (status == 0 && !svg.empty())
        rendering.svg = svg;
    else
        rendering.strError = command + " exited with status " + std::to_string(status) +
                             (svg.empty() ? ", no SVG written" : "") + ": " + errors;
    return rendering;
}

// Every element of that name in the SVG, each as its opening tag's text.
inline std::vector<std::string> SvgElements(const std::string& svg, const std::string& strName)
{
    std::vector<std::string> elements;
    const std::regex pattern("<" + strName + "[\\s>][^>]*>?");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it)
        elements.push_back(it->str());
    return elements;
}

// The texts the SVG shows, in order.
inline std::vector<std::string> SvgTexts(const std::string& svg)
{
    std::vector<std::string> texts;
    const std::regex pattern("<text[^>]*>([^<]*)</text>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it)
        texts.push_back((*it)[1].str());
    return texts;
}

// A number attribute of an element's tag; NaN when the tag has none.
inline double SvgNumber(const std::string& element, const std::string& strAttribute)
{
    std::smatch match;
    const std::regex pattern("[\\s]" + strAttribute + "=\"([-0-9.eE+]+)\"");
    if (!std::regex_search(element, match, pattern))
        return std::nan("");
    return std::stod(match[1].str());
}

// The points of a polyline or polygon element.
inline std::vector<std::pair<double, double>> SvgPoints(const std::string& element)
{
    std::vector<std::pair<double, double>> points;
    std::smatch match;
    if (!std::regex_search(element, match, std::regex("points=\"([^\"]*)\"")))
        return points;
    const std::string list = match[1].str();
    const std::regex pair("([-0-9.eE+]+),([-0-9.eE+]+)");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), pair); it != std::sregex_iterator(); ++it)
        points.emplace_back(std::stod((*it)[1].str()), std::stod((*it)[2].str()));
    return points;
}

// Where a text element is placed: the translation of its transform, or its x and y.
inline std::pair<double, double> SvgTextPlace(const std::string& element)
{
    std::smatch match;
    if (std::regex_search(element, match,
                          std::regex("matrix\\([^ ]+ [^ ]+ [^ ]+ [^ ]+ ([-0-9.eE+]+) ([-0-9.eE+]+)\\)")))
        return {std::stod(match[1].str()), std::stod(match[2].str())};
    return {SvgNumber(element, "x"), SvgNumber(element, "y")};
}

// The text elements with the text they show.
inline std::vector<std::pair<std::string, std::string>> SvgTextElements(const std::string& svg)
{
    std::vector<std::pair<std::string, std::string>> texts;
    const std::regex pattern("(<text[^>]*>)([^<]*)</text>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it)
        texts.emplace_back((*it)[1].str(), (*it)[2].str());
    return texts;
}
