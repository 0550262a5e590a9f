# Rules and bot: ticks per second of a bot game, and the cost of one plan.
add_executable(game_bench game_bench.cpp)
target_link_libraries(game_bench PRIVATE snovari_bot benchmark::benchmark_main)
