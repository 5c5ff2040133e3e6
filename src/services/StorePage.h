#pragma once
// The store's page of a package: <store host>/store/apps/details?id=<package>,
// the host from the "links" settings and the package escaped as a query value.
#include <string>

namespace bf {

class World;

// Empty without a store host or a package name.
std::string AppDetailsPage(World& world, const std::string& packageName);

}  // namespace bf
