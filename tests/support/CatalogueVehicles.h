#pragma once
// The vehicles of the shop catalogue, for tests and benchmarks that ride each one.
#include <ostream>
#include <string>
#include <vector>

namespace bf::test {

// A vehicle of the catalogue: its template is Vehicle/<name without spaces>.
struct CatalogueVehicle {
  int id;
  std::string name;
  std::string file;
  std::string riderPose;  // the stick man's pose the vehicle is built around
};
void PrintTo(const CatalogueVehicle& vehicle, std::ostream* out);
// Every vehicle of Data/VehicleShop (on foot left out).
std::vector<CatalogueVehicle> CatalogueVehicles();

}  // namespace bf::test
