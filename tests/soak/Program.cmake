add_dependencies(${program} ZelvanLogExtract ZelvanOnline ZelvanDPV0Config)
# The frames of the other programs' tests, which these drive for longer.
target_sources(${program} PRIVATE extract/ExtractUI.cpp dpv0config/ConfigurationFixture.cpp)
# Minutes of work: four processes run a quarter of the tests each.
set(processes 4)
