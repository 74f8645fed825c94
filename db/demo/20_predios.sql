-- Demonstration data of the property dialogs: the common-code entries of
-- construction types, soils, sidewalk materials and title documents, and the
-- first properties placed on the demonstration lots, with their coordinates,
-- reference and title (the rest keep the free-text lot).
INSERT INTO cat_tcomun (Id_Registro, Id_Tabla, Codigo, Desc_Larga, Desc_Corta, Estado) VALUES
  ('DPR0000001', 'CAT08', '0001', 'CONCRETO ARMADO', 'CONCRETO', 1),
  ('DPR0000002', 'CAT08', '0002', 'ADOBE', 'ADOBE', 1),
  ('DPR0000003', 'CAT08', '0003', 'MADERA', 'MADERA', 1),
  ('DPR0000004', 'CAT26', '0001', 'ARCILLOSO', 'ARCILLOSO', 1),
  ('DPR0000005', 'CAT26', '0002', 'ARENOSO', 'ARENOSO', 1),
  ('DPR0000006', 'CAT26', '0003', 'ROCOSO', 'ROCOSO', 1),
  ('DPR0000007', 'CAT22', '0001', 'CONCRETO', 'CONCRETO', 1),
  ('DPR0000008', 'CAT22', '0002', 'TIERRA', 'TIERRA', 1),
  ('DPR0000009', 'GEN13', '0001', 'TITULO DE PROPIEDAD', 'TITULO', 1),
  ('DPR0000010', 'GEN13', '0002', 'MINUTA DE COMPRA VENTA', 'MINUTA', 1),
  ('DPR0000011', 'GEN13', '0003', 'CONSTANCIA DE POSESION', 'POSESION', 1);
UPDATE gen_predios p
   SET p.Lote = ELT(1 + CAST(p.Id_Predio AS UNSIGNED) % 2, '0000000001', '0000000002'),
       p.Sublote = ELT(1 + CAST(p.Id_Predio AS UNSIGNED) % 2, '0000000001', '0000000004'),
       p.Id_TConstruccion = IF(p.Tipo_Predio = 'TR', '', ELT(1 + CAST(p.Id_Predio AS UNSIGNED) % 3, 'DPR0000001', 'DPR0000002', 'DPR0000003')),
       p.Tipo_Predio = ELT(1 + CAST(p.Id_Predio AS UNSIGNED) % 5, 'CT', 'CT', 'EC', 'CT', 'TR'),
       p.Id_TipoSuelo = 'DPR0000004', p.Id_MatVereda = 'DPR0000007',
       p.Id_DocPropiedad = ELT(1 + CAST(p.Id_Predio AS UNSIGNED) % 3, 'DPR0000009', 'DPR0000010', 'DPR0000011'),
       p.Referencia = IF(CAST(p.Id_Predio AS UNSIGNED) % 4 = 0, 'FRENTE AL PARQUE', ''),
       p.Latitud = -12.046374 - CAST(p.Id_Predio AS UNSIGNED) / 100000,
       p.Longitud = -77.042793 + CAST(p.Id_Predio AS UNSIGNED) / 100000
 WHERE CAST(p.Id_Predio AS UNSIGNED) <= 150;
UPDATE gen_predios p
   SET p.Id_TConstruccion = '', p.Num_Pisos = 0, p.Estado_Habit = 0
 WHERE CAST(p.Id_Predio AS UNSIGNED) <= 150 AND p.Tipo_Predio = 'TR';
