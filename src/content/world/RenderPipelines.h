#pragma once

namespace sw {
class Object;
}

namespace sw::content {

struct Lighting;

// The game's screen renderers, one a quality group: a distance fog first, the water look's blit second. The weakest
// phones get the plain three-colour fog, the middle ones the atmospheric fog, the strongest the atmospheric fog with
// its shimmer. Made once for the run.
void SetUpRenderPipelines();
// Gives the fogs a level's light, and keeps them on while the level's object is.
void SetLevelFog(const Lighting& light, Object& level);
// Gives the fogs and the world's air the light of a scene under water for as long as the holder lives, then puts
// back those of the level above, which stays loaded meanwhile.
void SetUnderwaterAir(const Lighting& light, Object& holder);

}  // namespace sw::content
