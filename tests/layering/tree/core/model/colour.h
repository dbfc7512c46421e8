// Within its own folder, named by the folder: allowed.
#pragma once
