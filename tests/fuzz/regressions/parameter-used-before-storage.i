find_byte(){int i());};int k{for(;;k++)();
