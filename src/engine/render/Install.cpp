/*
 * Makes the render types known, then installs the Renderer and has Assets read PNG pictures ahead.
 * The types that name Visual as their base come after Visual's own registration.
 */
#include "engine/Install.h"

#include "engine/render/Bobber.h"
#include "engine/render/Environment.h"
#include "engine/render/Glow.h"
#include "engine/render/Ground.h"
#include "engine/render/Instances.h"
#include "engine/render/KeepInSight.h"
#include "engine/render/Light.h"
#include "engine/render/Line.h"
#include "engine/render/Marker.h"
#include "engine/render/Model.h"
#include "engine/render/Particles.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scatter.h"
#include "engine/render/Spinner.h"
#include "engine/render/Trail.h"
#include "engine/render/Volume.h"

namespace engine {

void InstallRender(Engine& engine) {
  Register<Camera>();
  Register<Bobber>();
  Register<KeepInSight>();
  Register<SeeThrough>();
  Register<Spinner>();
  Register<Visual>();
  Register<Environment, Visual>();
  Register<Glow, Visual>();
  Register<Ground, Visual>();
  Register<Instances, Visual>();
  Register<Light, Visual>();
  Register<Line, Visual>();
  Register<Marker, Visual>();
  Register<Model, Visual>();
  Register<Particles, Visual>();
  Register<Scatter, Visual>();
  Register<Trail, Visual>();
  Register<Volume, Visual>();
  engine.Install(std::make_unique<Renderer>());
  // The return type is spelled out so that what Load gives becomes an Asset<void>; without it the
  // lambda would return Load's own type.
  Use<Assets>().ReadAheadAlso(typeid(Picture), ".png",
                              [](const std::string& path) -> Asset<void> { return Picture::Load(path); });
}

}  // namespace engine
