typedef uint8_t;union{uint8_t f0}union U1 l_911=1
