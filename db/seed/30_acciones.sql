-- The actions the audit log records. "007" has three characters: the
-- attribute confirmation writes it so.
INSERT INTO seg_acciones_bitacora (Id_Accion, Descricpion) VALUES
('0001', 'REGISTRO NUEVO'),
('0002', 'REGISTRO MODIFICADO'),
('0003', 'CAMBIO DE CLAVE'),
('0004', 'RESETEO DE CLAVE POR EL ADMINISTRADOR'),
('0005', 'DESBLOQUEO DE USUARIO POR EL ADMINISTRADOR'),
('0006', 'ORDEN DE CIERRE REMOTO ENVIADA'),
('007', 'CONFIRMACION DE ATRIBUTO FALLIDA TRES VECES');
