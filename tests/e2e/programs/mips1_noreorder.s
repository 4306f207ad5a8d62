# Hand-written MIPS I code in the traditional style: .set noreorder with
# every branch, jump and load delay slot filled or padded by hand, and
# .ent/.frame/.mask/.end around each function.  It calls puts and printf
# from the runtime and returns 3 from main.
# expect-exit: 3

	.rdata
	.align	2
$LC0:
	.asciiz	"%d! = %d\n"
$LC1:
	.asciiz	"hand-written MIPS I"
$LC2:
	.asciiz	"length of \"%s\" is %d\n"

	.text
	.align	2

# int factorial (int n): recursive, keeps n in $16 across the call.
	.globl	factorial
	.ent	factorial
factorial:
	.frame	$sp,32,$31
	.mask	0x80010000,-4
	.fmask	0x00000000,0
	.set	noreorder
	addiu	$sp,$sp,-32
	sw	$31,28($sp)
	sw	$16,24($sp)
	move	$16,$4
	slti	$2,$4,2
	bne	$2,$0,$L2
	li	$2,1			# (delay slot) the result for n < 2
	jal	factorial
	addiu	$4,$16,-1		# (delay slot) n - 1
	mult	$16,$2
	mflo	$2
$L2:
	lw	$31,28($sp)
	lw	$16,24($sp)
	j	$31
	addiu	$sp,$sp,32		# (delay slot)
	.set	reorder
	.end	factorial

# int length (const char *s): a leaf without a frame.
	.globl	length
	.ent	length
length:
	.frame	$sp,0,$31
	.mask	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	move	$2,$4
$L3:
	lbu	$3,0($2)
	nop				# load delay
	bne	$3,$0,$L3
	addiu	$2,$2,1			# (delay slot)
	addiu	$2,$2,-1
	j	$31
	subu	$2,$2,$4		# (delay slot)
	.set	reorder
	.end	length

	.globl	main
	.ent	main
main:
	.frame	$sp,32,$31
	.mask	0x80030000,-8
	.fmask	0x00000000,0
	.set	noreorder
	addiu	$sp,$sp,-32
	sw	$31,24($sp)
	sw	$17,20($sp)
	sw	$16,16($sp)
	lui	$4,%hi($LC1)
	jal	puts
	addiu	$4,$4,%lo($LC1)		# (delay slot)
	li	$16,1
	li	$17,11
$L5:
	jal	factorial
	move	$4,$16			# (delay slot)
	move	$6,$2
	move	$5,$16
	lui	$4,%hi($LC0)
	jal	printf
	addiu	$4,$4,%lo($LC0)		# (delay slot)
	addiu	$16,$16,1
	bne	$16,$17,$L5
	nop
	lui	$16,%hi($LC1)
	la	$2,length
	jalr	$2			# call through a register
	addiu	$4,$16,%lo($LC1)	# (delay slot)
	move	$6,$2
	addiu	$5,$16,%lo($LC1)
	lui	$4,%hi($LC2)
	jal	printf
	addiu	$4,$4,%lo($LC2)		# (delay slot)
	lw	$31,24($sp)
	lw	$17,20($sp)
	lw	$16,16($sp)
	li	$2,3
	j	$31
	addiu	$sp,$sp,32		# (delay slot)
	.set	reorder
	.end	main
