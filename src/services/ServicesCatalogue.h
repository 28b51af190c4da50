#pragma once

enum class Language;

/// The titles and texts of the game-services project (content/services.json): the 59
/// achievements, the 12 leaderboards and the words of the services' own screens, in English and
/// Korean. `Apply` hands those of one language to the services' screens.
namespace ServicesCatalogue
{
/// Raises, naming the file and the key, when the file is missing or malformed.
void Apply(::Language language);
} // namespace ServicesCatalogue
